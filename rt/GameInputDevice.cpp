/*
 * Holds each control's reading twice: latest_ takes every sample with a valid index, while the
 * value that callers see follows only while the device is enabled. Both lists are filled together
 * in the constructor and share one index.
 */
#include "rt/GameInputDevice.h"

#include <algorithm>

namespace rt {

GameInputDevice::GameInputDevice(std::string id, std::string name, const std::vector<ControlSpec>& controls)
    : id_(std::move(id)), name_(std::move(name)) {
    for (const auto& spec : controls) {
        GameInputControl c;
        c.index = static_cast<int>(controls_.size());
        c.id = spec.id;
        c.minValue = spec.minValue;
        c.maxValue = spec.maxValue;
        // Zero moved into the range: a stick of −1..1 starts at 0, a range of 0.5..1 would start
        // at 0.5.
        c.value = std::clamp(0.0, spec.minValue, spec.maxValue);
        controls_.push_back(c);
        latest_.push_back(c.value);
    }
}

std::vector<GameInputDevice::ControlSpec> GameInputDevice::standardLayout() {
    // The position here becomes the control's index: the four axes take 0 to 3, so BUTTON_A is 4
    // and TRIGGER_LEFT 10.
    std::vector<ControlSpec> layout = {{"AXIS_LEFT_X", -1, 1}, {"AXIS_LEFT_Y", -1, 1}, {"AXIS_RIGHT_X", -1, 1},
                                       {"AXIS_RIGHT_Y", -1, 1}};
    for (const char* button : {"BUTTON_A", "BUTTON_B", "BUTTON_X", "BUTTON_Y", "BUTTON_LEFT_SHOULDER",
                               "BUTTON_RIGHT_SHOULDER", "TRIGGER_LEFT", "TRIGGER_RIGHT", "BUTTON_BACK", "BUTTON_START",
                               "BUTTON_LEFT_STICK", "BUTTON_RIGHT_STICK", "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT",
                               "DPAD_RIGHT", "BUTTON_GUIDE"})
        layout.push_back({button, 0, 1});
    return layout;
}

void GameInputDevice::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) return;
    // Readings that came while the device was disabled show now, without waiting for a new sample.
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i].value = latest_[i];
}

GameInputControl* GameInputDevice::getControlAt(int index) {
    if (index < 0 || index >= numControls()) return nullptr;
    return &controls_[static_cast<size_t>(index)];
}

bool GameInputDevice::sample(int index, double value) {
    auto* c = getControlAt(index);
    if (!c) return false;
    double v = std::clamp(value, c->minValue, c->maxValue);
    latest_[static_cast<size_t>(index)] = v;
    if (enabled_) c->value = v;
    return true;
}

}  // namespace rt
