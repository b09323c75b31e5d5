/*
 * Keeps the running tweens in a list and steps a copy of it each frame, with one time for the
 * whole pass. Tweens take themselves off the list through `Tween::kill`; one added during the pass
 * waits for the next frame.
 */
#include "rt/TweenQueue.h"

#include <algorithm>
#include <exception>
#include <string>

#include "rt/Log.h"
#include "rt/Tween.h"

namespace rt {

TweenQueue::TweenQueue(Runtime& runtime)
    : runtime_(runtime), work_(runtime.addWork(Runtime::Phase::Animation, [this] { run(); })) {}

TweenQueue::~TweenQueue() {
    runtime_.removeWork(work_);
    // Callers may still hold a tween: it then reports itself inactive, and a later `kill` returns
    // at once.
    for (auto& t : tweens_) t->active_ = false;
}

void TweenQueue::add(const std::shared_ptr<Tween>& tween) { tweens_.push_back(tween); }

void TweenQueue::remove(const Tween* tween) {
    std::erase_if(tweens_, [&](const std::shared_ptr<Tween>& t) { return t.get() == tween; });
}

std::vector<std::shared_ptr<Tween>> TweenQueue::tweensOf(const DisplayObject* target) const {
    std::vector<std::shared_ptr<Tween>> found;
    for (auto& t : tweens_)
        if (t->targetKey_ == target) found.push_back(t);
    return found;
}

void TweenQueue::run() {
    // Callbacks may start or kill tweens: step a snapshot; killed ones skip themselves.
    auto snapshot = tweens_;
    const Runtime::Ticks now = runtime_.ticks();
    for (auto& t : snapshot) {
        // An exception ends only this tween's step; the rest of the snapshot still runs.
        try {
            t->step(now);
        } catch (const std::exception& e) {
            Log::trace(std::string("Error in tween: ") + e.what());
        }
    }
}

}  // namespace rt
