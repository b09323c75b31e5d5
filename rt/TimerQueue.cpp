/*
 * Ticks due timers one at a time in the Timers phase, choosing the earliest afresh after each
 * tick. Time-outs and intervals are ordinary timers in the same list; a side map of weak
 * references turns an id back into its timer.
 */
#include "rt/TimerQueue.h"

#include <algorithm>
#include <cmath>

#include "rt/Timer.h"

namespace rt {

TimerQueue::TimerQueue(Runtime& runtime)
    : runtime_(runtime), work_(runtime.addWork(Runtime::Phase::Timers, [this] { run(); })) {}

TimerQueue::~TimerQueue() {
    runtime_.removeWork(work_);
    // Listeners often hold their own timer: drop them so that those cycles end here.
    auto timers = std::move(running_);
    running_.clear();
    for (auto& t : timers) {
        t->running_ = false;
        t->removeAllListeners();
    }
}

void TimerQueue::add(const std::shared_ptr<Timer>& timer) { running_.push_back(timer); }

void TimerQueue::remove(const Timer* timer) {
    std::erase_if(running_, [&](const std::shared_ptr<Timer>& t) { return t.get() == timer; });
}

void TimerQueue::run() {
    ++frame_;
    const Runtime::Ticks now = runtime_.ticks();
    // A timer due 5000 ms ago is moved up to 1000 ms ago; one less late keeps its time.
    for (auto& t : running_) t->due_ = std::max(t->due_, now - Runtime::toTicks(kMaxCatchUpMs));
    // The list is searched again after each tick because listeners may start or stop timers, which
    // changes `running_` and would invalidate an iterator kept across the call.
    for (;;) {
        std::shared_ptr<Timer> next;
        for (auto& t : running_) {
            // Delays under a millisecond tick once a frame, and not in the frame they began.
            if (t->due_ > now || (t->delay_ < 1 && t->frame_ == frame_)) continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_)) next = t;
        }
        if (!next) return;
        next->tick(frame_);
    }
}

unsigned TimerQueue::schedule(std::function<void()> fn, double ms, bool repeat) {
    std::erase_if(scheduled_, [](const auto& entry) { return entry.second.expired(); });
    // A negative, NaN or infinite wait becomes 0 here, since the Timer constructor raises
    // ScriptError for it.
    auto timer = std::make_shared<Timer>(std::isfinite(ms) && ms > 0 ? ms : 0, repeat ? 0 : 1);
    timer->addEventListener(TimerEvent::TIMER, [fn = std::move(fn)] { fn(); });
    unsigned id = nextId_++;
    scheduled_[id] = timer;
    timer->start();
    return id;
}

void TimerQueue::cancel(unsigned id) {
    auto it = scheduled_.find(id);
    if (it == scheduled_.end()) return;
    if (auto t = it->second.lock()) t->stop();
    scheduled_.erase(it);
}

}  // namespace rt
