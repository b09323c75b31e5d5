#pragma once
// The events of a Timer: "timer" on every tick, "timerComplete" after the tick that
// reaches the repeat count.
#include <memory>
#include <string>

#include "rt/Event.h"

namespace rt {

class TimerEvent : public Event {
public:
    RT_CLASS("rt::TimerEvent")
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type) : Event(std::move(type)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<TimerEvent>(type()); }
};

}  // namespace rt
