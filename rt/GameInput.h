#pragma once
// The game controllers connected to the device. It sends "deviceAdded", "deviceRemoved"
// and "deviceUnusable" GameInputEvents; the device count already includes an added
// device (and no longer a removed one) when its event arrives.
//
//   auto pads = rt::Runtime::current()->service<rt::InputService>().gameInput();
//   pads->addEventListener(rt::GameInputEvent::DEVICE_ADDED, [pads](rt::Event& e) {
//       if (pads->numDevices() < 3) static_cast<rt::GameInputEvent&>(e).device->setEnabled(true);
//   });
#include <string_view>
#include <vector>

#include "rt/EventDispatcher.h"
#include "rt/GameInputDevice.h"

namespace rt {

class GameInput : public EventDispatcher {
public:
    RT_CLASS("rt::GameInput")

    bool isSupported() const { return supported_; }
    void setSupported(bool supported) { supported_ = supported; }

    int numDevices() const { return static_cast<int>(devices_.size()); }
    // The device at that position, or none.
    GameInputDevicePtr getDeviceAt(int index) const;
    GameInputDevicePtr findDevice(std::string_view id) const;
    const std::vector<GameInputDevicePtr>& devices() const { return devices_; }

    // Called by the input service when it delivers controller changes. A device already
    // connected under the same id is replaced.
    void connect(const GameInputDevicePtr& device);
    // Takes the device out of the list, disabled, and sends "deviceRemoved"; nothing
    // happens when no device has that id.
    void disconnect(std::string_view id);
    // The device cannot be used: it leaves the list if it was there, disabled, and
    // "deviceUnusable" is sent with it.
    void markUnusable(const GameInputDevicePtr& device);

private:
    bool supported_ = false;
    std::vector<GameInputDevicePtr> devices_;
};

}  // namespace rt
