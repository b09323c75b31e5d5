#pragma once
// A connected game controller: an id, a name and its controls. Values are sampled only
// while the device is enabled; a disabled device keeps the values it had, and enabling it
// again takes up the controls' current state.
//
//   device->setEnabled(true);
//   bool pressed = device->getControlAt(4)->value > 0.5;
#include <memory>
#include <string>
#include <vector>

#include "rt/GameInputControl.h"
#include "rt/Object.h"

namespace rt {

class GameInputDevice : public Object {
public:
    RT_CLASS("rt::GameInputDevice")

    // A control description for the constructor: its id and range.
    struct ControlSpec {
        std::string id;
        double minValue = 0;
        double maxValue = 1;
    };

    GameInputDevice(std::string id, std::string name, const std::vector<ControlSpec>& controls);

    // The layout the window backend gives every controller (sticks read up and right as
    // positive; triggers 0..1; buttons 0 or 1):
    //   0 left stick x, 1 left stick y, 2 right stick x, 3 right stick y,
    //   4 A, 5 B, 6 X, 7 Y, 8 left shoulder, 9 right shoulder, 10 left trigger,
    //   11 right trigger, 12 back, 13 start, 14 left stick press, 15 right stick press,
    //   16 pad up, 17 pad down, 18 pad left, 19 pad right, 20 guide.
    static std::vector<ControlSpec> standardLayout();

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    int numControls() const { return static_cast<int>(controls_.size()); }
    // The control at that index, or none outside the list.
    GameInputControl* getControlAt(int index);
    const std::vector<GameInputControl>& controls() const { return controls_; }

    // A new reading from the hardware, clamped to the control's range; it shows in the
    // control's value now when the device is enabled, else once it is enabled. False when
    // the index names no control.
    bool sample(int index, double value);

private:
    std::string id_;
    std::string name_;
    bool enabled_ = false;
    std::vector<GameInputControl> controls_;
    std::vector<double> latest_;
};

using GameInputDevicePtr = std::shared_ptr<GameInputDevice>;

}  // namespace rt
