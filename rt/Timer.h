#pragma once
// A timer that ticks every `delay` milliseconds of real time (Runtime::now()), between
// frames, in the Timers phase; game pauses do not stop it. A long frame gives several
// ticks in that frame, in the order they fell due. repeatCount 0 ticks until stopped.
// A delay of 0 (or under 1 ms) ticks once per frame.
//
// While it runs the runtime holds it, so a timer that only its listeners' closures know
// keeps running until it stops (a listener holding its own timer strongly keeps it alive
// after that too: capture it weakly). A timer made while a movie's code runs belongs to
// that movie: the movie's unload stops it and drops its listeners.
//
//   auto t = std::make_shared<rt::Timer>(20, 6);
//   t->addEventListener(rt::TimerEvent::TIMER, [] { spark(); });
//   t->start();
#include <memory>

#include "rt/EventDispatcher.h"
#include "rt/Runtime.h"
#include "rt/TimerEvent.h"

namespace rt {

class Movie;
class TimerQueue;

class Timer : public EventDispatcher {
public:
    RT_CLASS("rt::Timer")
    // A negative or non-finite delay raises ScriptError.
    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    // Changing the delay of a running timer starts its wait again from now; the count
    // stays. A negative or non-finite delay raises ScriptError.
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    // A count at or below the ticks already made stops a running timer.
    void setRepeatCount(int count);
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    // Starts the wait for the next tick (nothing when it runs already, or when no runtime
    // exists). The count goes on from where it stood.
    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    friend class TimerQueue;
    // One tick, made by the queue in frame `frame`.
    void tick(long frame);

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    // Scheduling, kept by the queue: when the next tick falls due, the start order for
    // ties, and the last frame in which the timer started or ticked (a delay of 0 ticks
    // at most once a frame, and never in the frame it started in).
    Runtime::Ticks due_ = 0;
    long order_ = 0;
    long frame_ = 0;
    std::weak_ptr<Movie> movie_;
    bool unloadHooked_ = false;
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace rt
