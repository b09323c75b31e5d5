/*
 * Keeps the list of controllers, unique by id, and changes it before sending the matching event,
 * so that a listener already sees the new list.
 */
#include "rt/GameInput.h"

#include <algorithm>

#include "rt/GameInputEvent.h"

namespace rt {

GameInputDevicePtr GameInput::getDeviceAt(int index) const {
    if (index < 0 || index >= numDevices()) return nullptr;
    return devices_[static_cast<size_t>(index)];
}

GameInputDevicePtr GameInput::findDevice(std::string_view id) const {
    auto it = std::find_if(devices_.begin(), devices_.end(), [&](const GameInputDevicePtr& d) { return d->id() == id; });
    return it == devices_.end() ? nullptr : *it;
}

void GameInput::connect(const GameInputDevicePtr& device) {
    if (!device) return;
    // Drops an entry of the same id first, since findDevice returns only the first match.
    std::erase_if(devices_, [&](const GameInputDevicePtr& d) { return d->id() == device->id(); });
    devices_.push_back(device);
    dispatchEvent(std::make_shared<GameInputEvent>(GameInputEvent::DEVICE_ADDED, device));
}

void GameInput::disconnect(std::string_view id) {
    // This pointer keeps the device alive past its removal from the list, for the event to carry.
    auto device = findDevice(id);
    if (!device) return;
    std::erase(devices_, device);
    device->setEnabled(false);
    dispatchEvent(std::make_shared<GameInputEvent>(GameInputEvent::DEVICE_REMOVED, device));
}

void GameInput::markUnusable(const GameInputDevicePtr& device) {
    if (!device) return;
    // Changes nothing for a device that was never listed; the event still goes out.
    std::erase(devices_, device);
    device->setEnabled(false);
    dispatchEvent(std::make_shared<GameInputEvent>(GameInputEvent::DEVICE_UNUSABLE, device));
}

}  // namespace rt
