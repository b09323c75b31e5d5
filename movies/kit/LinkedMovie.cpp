/*
 * Registers clip factories as symbols of a movie and builds instances from them on demand; both
 * sides meet in the name that linkage gives.
 */
#include "LinkedMovie.h"

#include "rt/Class.h"
#include "rt/ClassSpace.h"

namespace kit {

void LinkedMovie::linked(const std::string& instance, std::function<rt::DisplayObjectPtr()> make) {
    // The insert fails on a name already taken, so a later make is dropped before symbol is
    // reached.
    if (!names_.insert(instance).second) return;
    symbol(std::make_shared<rt::Class>(
        linkage(instance), [make = std::move(make)] { return rt::ObjectPtr(make()); }, [](const rt::Object&) { return false; }));
}

rt::DisplayObjectPtr makeLinked(const rt::DisplayObject& clip, const std::string& instance) {
    auto movie = std::dynamic_pointer_cast<LinkedMovie>(clip.movie());
    if (!movie || !movie->space()) return nullptr;
    auto cls = movie->space()->find(movie->linkage(instance));
    return cls ? cls->newInstanceAs<rt::DisplayObject>() : nullptr;
}

Child linkedChild(const rt::DisplayObject& clip, const std::string& instance) {
    // The clip is held by reference, so the Child must not outlive it.
    return {instance, [&clip, instance](int) { return makeLinked(clip, instance); }};
}

}  // namespace kit
