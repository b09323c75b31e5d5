#pragma once
// The runtime service that runs timers: it holds every running Timer and, in the Timers
// phase of each frame, ticks those that fell due by Runtime::now(), earliest first.
// It also keeps the ids of time-outs and intervals (see Timeout.h).
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "rt/Runtime.h"

namespace rt {

class Timer;

class TimerQueue : public Runtime::Service {
public:
    explicit TimerQueue(Runtime& runtime);
    ~TimerQueue() override;

    // A frame that comes this late ticks a timer for at most this much of the time it
    // missed (after a suspended process, a fast timer would otherwise tick thousands of
    // times in one frame).
    static constexpr double kMaxCatchUpMs = 1000;

    double now() const { return runtime_.now(); }
    Runtime::Ticks ticks() const { return runtime_.ticks(); }
    long frame() const { return frame_; }

    void add(const std::shared_ptr<Timer>& timer);
    void remove(const Timer* timer);

    // Time-outs and intervals: a timer that calls `fn`, under a new id (from 1).
    unsigned schedule(std::function<void()> fn, double ms, bool repeat);
    void cancel(unsigned id);

private:
    void run();

    Runtime& runtime_;
    int work_;
    long frame_ = 0;
    long nextOrder_ = 1;
    std::vector<std::shared_ptr<Timer>> running_;
    unsigned nextId_ = 1;
    // Running timers are held by `running_`; a finished time-out simply expires here.
    std::map<unsigned, std::weak_ptr<Timer>> scheduled_;

    friend class Timer;
};

}  // namespace rt
