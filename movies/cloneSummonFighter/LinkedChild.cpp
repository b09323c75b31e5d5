/*
 * Turns an instance name into a clip through the movie's own class space, giving none when the
 * movie, its space or the class is absent.
 */
#include "LinkedChild.h"

#include "CloneSummonFighterMovie.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"

namespace cloneSummonFighter {

rt::DisplayObjectPtr makeLinked(const rt::DisplayObject& clip, const std::string& instance) {
    auto movie = clip.movie();
    if (!movie || !movie->space()) return nullptr;
    auto cls = movie->space()->find(CloneSummonFighterMovie::linkage(instance));
    return cls ? cls->newInstanceAs<rt::DisplayObject>() : nullptr;
}

kit::Child linkedChild(const rt::DisplayObject& clip, const std::string& instance) {
    // The name is copied but the clip is held by reference, so the clip must outlive the child.
    // The lookup waits until the child is made.
    return {instance, [&clip, instance](int) { return makeLinked(clip, instance); }};
}

}  // namespace cloneSummonFighter
