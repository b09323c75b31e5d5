#pragma once
// A controller joined, left or turned out unusable; sent by GameInput with the device.
#include <memory>

#include "rt/Event.h"
#include "rt/GameInputDevice.h"

namespace rt {

class GameInputEvent : public Event {
public:
    RT_CLASS("rt::GameInputEvent")
    static constexpr const char* DEVICE_ADDED = "deviceAdded";
    static constexpr const char* DEVICE_REMOVED = "deviceRemoved";
    static constexpr const char* DEVICE_UNUSABLE = "deviceUnusable";

    GameInputEvent(std::string type, GameInputDevicePtr what) : Event(std::move(type)), device(std::move(what)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<GameInputEvent>(type(), device); }

    GameInputDevicePtr device;
};

}  // namespace rt
