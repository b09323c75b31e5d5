#pragma once
// The device's accelerometer. It sends "update" AccelerometerEvents (in g) at the start of
// the frame after each sample arrived. Unsupported devices (a desktop without a sensor)
// never send any.
//
//   auto acc = rt::Runtime::current()->service<rt::InputService>().accelerometer();
//   if (acc->isSupported()) acc->addEventListener(rt::AccelerometerEvent::UPDATE, onTilt);
#include "rt/EventDispatcher.h"

namespace rt {

class Accelerometer : public EventDispatcher {
public:
    RT_CLASS("rt::Accelerometer")
    bool isSupported() const { return supported_; }
    // Set by the backend that found (or did not find) a sensor.
    void setSupported(bool supported) { supported_ = supported; }

private:
    bool supported_ = false;
};

}  // namespace rt
