#pragma once
// One accelerometer sample, in g along the device's axes, sent as "update" by the
// Accelerometer.
#include <memory>

#include "rt/Event.h"

namespace rt {

class AccelerometerEvent : public Event {
public:
    RT_CLASS("rt::AccelerometerEvent")
    static constexpr const char* UPDATE = "update";

    AccelerometerEvent(double when, double x, double y, double z)
        : Event(UPDATE), timestamp(when), accelerationX(x), accelerationY(y), accelerationZ(z) {}
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<AccelerometerEvent>(timestamp, accelerationX, accelerationY, accelerationZ);
    }

    // Runtime milliseconds when the sample was delivered.
    double timestamp;
    double accelerationX;
    double accelerationY;
    double accelerationZ;
};

}  // namespace rt
