/*
 * Runs a timer that the queue ticks and that sends events to its listeners. start() sets the due
 * time and joins the queue, tick() counts and dispatches, and stop() leaves the queue. Unloading
 * the movie that was current at construction stops the timer and removes its listeners.
 */
#include "rt/Timer.h"

#include <cmath>
#include <string>

#include "rt/Log.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"
#include "rt/TimerQueue.h"

namespace rt {

namespace {
double checkedDelay(double ms) {
    // Refuses NaN, infinity and negative delays before they reach the tick conversion; 0 is
    // allowed.
    if (!std::isfinite(ms) || ms < 0) throw ScriptError("Timer delay out of range: " + Value(ms).toString());
    return ms;
}
}  // namespace

Timer::Timer(double delay, int repeatCount)
    : delay_(checkedDelay(delay)), repeatCount_(repeatCount < 0 ? 0 : repeatCount), movie_(Movie::current()) {}

Timer::~Timer() = default;

void Timer::setDelay(double ms) {
    delay_ = checkedDelay(ms);
    if (!running_) return;
    if (auto* q = Runtime::current() ? Runtime::current()->findService<TimerQueue>() : nullptr) {
        // A running timer starts its wait afresh from now, dropping the time already waited.
        due_ = q->ticks() + Runtime::toTicks(delay_);
        frame_ = q->frame();
    }
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = count < 0 ? 0 : count;
    // A count of 0 means no limit, so it never stops the timer.
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start() {
    if (running_) return;
    auto* runtime = Runtime::current();
    if (!runtime) {
        Log::trace("Timer.start: no runtime");
        return;
    }
    auto& queue = runtime->service<TimerQueue>();
    running_ = true;
    due_ = queue.ticks() + Runtime::toTicks(delay_);
    frame_ = queue.frame();
    order_ = queue.nextOrder_++;
    queue.add(std::static_pointer_cast<Timer>(shared_from_this()));
    // The hook outlives stop(), so restarting must not add a second one.
    if (unloadHooked_) return;
    if (auto movie = movie_.lock()) {
        unloadHooked_ = true;
        // Held weakly, so the movie's unload list does not keep the timer alive.
        std::weak_ptr<Timer> weak = std::static_pointer_cast<Timer>(shared_from_this());
        movie->onUnload([weak] {
            if (auto t = weak.lock()) {
                t->stop();
                t->removeAllListeners();
            }
        });
    }
}

void Timer::stop() {
    if (!running_) return;
    // The queue may hold the last owner.
    auto keep = weak_from_this().lock();
    running_ = false;
    if (auto* runtime = Runtime::current())
        if (auto* queue = runtime->findService<TimerQueue>()) queue->remove(this);
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::tick(long frame) {
    frame_ = frame;
    // Counted from the last due time and not from now, so late ticks do not add up to a drift.
    due_ += Runtime::toTicks(delay_);
    ++currentCount_;
    dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER));
    // A listener may have stopped or reset the timer during the dispatch; then no completion is
    // sent.
    if (running_ && repeatCount_ > 0 && currentCount_ >= repeatCount_) {
        stop();
        dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER_COMPLETE));
    }
}

}  // namespace rt
