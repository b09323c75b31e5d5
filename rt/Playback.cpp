/*
 * Registers advanceAll as Playback work for as long as the object lives; each call gathers the
 * playing clips first and only then advances them, so changes to the tree cannot disturb the walk.
 */
#include "rt/Playback.h"

#include "rt/MovieClip.h"
#include "rt/Stage.h"

namespace rt {

Playback::Playback(Runtime& runtime)
    : runtime_(runtime), work_(runtime.addWork(Runtime::Phase::Playback, [this] { advanceAll(); })) {}

Playback::~Playback() { runtime_.removeWork(work_); }

void Playback::advanceAll() {
    due_.clear();
    collect(*runtime_.stage());
    auto due = std::move(due_);
    due_.clear();
    // The list shares ownership, so a clip removed by an earlier advance is still alive when
    // tested.
    for (auto& clip : due)
        if (clip->isPlaying() && clip->stage()) clip->advance();
    due.clear();
    due_ = std::move(due);  // keeps the capacity for the next frame
}

void Playback::collect(const DisplayObjectContainer& container) {
    for (auto& child : container.children()) {
        auto* c = dynamic_cast<DisplayObjectContainer*>(child.get());
        if (!c || c->held) continue;
        if (auto* clip = dynamic_cast<MovieClip*>(c); clip && clip->isPlaying())
            due_.push_back(std::static_pointer_cast<MovieClip>(child));
        collect(*c);
    }
}

}  // namespace rt
