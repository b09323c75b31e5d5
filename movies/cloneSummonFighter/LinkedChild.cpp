#include "LinkedChild.h"

#include "CloneSummonFighterMovie.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"

namespace cloneSummonFighter {

kit::Child linkedChild(const rt::DisplayObject& clip, const std::string& instance) {
    return {instance, [&clip, instance](int) -> rt::DisplayObjectPtr {
                auto movie = clip.movie();
                if (!movie || !movie->space()) return nullptr;
                auto cls = movie->space()->find(CloneSummonFighterMovie::linkage(instance));
                return cls ? cls->newInstanceAs<rt::DisplayObject>() : nullptr;
            }};
}

}  // namespace cloneSummonFighter
