#pragma once
// One control of a game controller (an axis, a trigger or a button) and its last sampled
// value. Buttons read 0 or 1, sticks −1..1, triggers 0..1.
#include <string>

namespace rt {

struct GameInputControl {
    int index = 0;       // position in the device's control list
    std::string id;      // a name for traces and binding pages, e.g. "AXIS_LEFT_X"
    double value = 0;
    double minValue = 0;
    double maxValue = 1;
};

}  // namespace rt
