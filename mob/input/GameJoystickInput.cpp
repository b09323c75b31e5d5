/*
 * Answers a key query by picking the matching binding from the shared record and asking JoySticker
 * whether that control of the record's device is down. No key state is kept here, so an answer
 * reflects the record at that moment.
 */
#include "mob/input/GameJoystickInput.h"

#include "mob/utils/JoySticker.h"

namespace qarn {

void GameJoystickInput::initlize(const rt::StagePtr&) { JoySticker::initlize(); }

void GameJoystickInput::setConfig(const rt::ObjectPtr& config) {
    // The cast gives null for a null or foreign object, so such a call also drops the record held
    // before.
    config_ = std::dynamic_pointer_cast<JoyStickConfigVO>(config);
}

bool GameJoystickInput::pressed(const JoyStickSetPtr JoyStickConfigVO::*binding) const {
    // The member pointer selects the binding, which keeps the record's null check in one place.
    // The binding itself is dereferenced directly, so the record's bindings must be non-null.
    return config_ && JoySticker::isDown(config_->deviceId, *((*config_).*binding));
}

bool GameJoystickInput::anyKey() { return config_ && JoySticker::isDownAnyKey(config_->deviceId); }
bool GameJoystickInput::back() { return pressed(&JoyStickConfigVO::back) || pressed(&JoyStickConfigVO::select); }
bool GameJoystickInput::select() { return pressed(&JoyStickConfigVO::jump); }
bool GameJoystickInput::up() { return pressed(&JoyStickConfigVO::up) || pressed(&JoyStickConfigVO::up2); }
bool GameJoystickInput::down() { return pressed(&JoyStickConfigVO::down) || pressed(&JoyStickConfigVO::down2); }
bool GameJoystickInput::left() { return pressed(&JoyStickConfigVO::left) || pressed(&JoyStickConfigVO::left2); }
bool GameJoystickInput::right() { return pressed(&JoyStickConfigVO::right) || pressed(&JoyStickConfigVO::right2); }
bool GameJoystickInput::attack() { return pressed(&JoyStickConfigVO::attack); }
bool GameJoystickInput::jump() { return pressed(&JoyStickConfigVO::jump); }
bool GameJoystickInput::dash() { return pressed(&JoyStickConfigVO::dash); }
bool GameJoystickInput::skill() { return pressed(&JoyStickConfigVO::skill); }
bool GameJoystickInput::superSkill() { return pressed(&JoyStickConfigVO::superSkill); }
bool GameJoystickInput::special() { return pressed(&JoyStickConfigVO::special); }
bool GameJoystickInput::wankai() { return pressed(&JoyStickConfigVO::waikai); }

std::optional<std::string> GameJoystickInput::getDeviceId() const {
    // Empty both without a record and when the record names no device.
    return config_ ? config_->deviceId : std::nullopt;
}

void GameJoystickInput::setDeviceId(std::optional<std::string> id) {
    // Writes into the shared record, so its other holders see the new device too; without a record
    // the id is dropped.
    if (config_) config_->deviceId = std::move(id);
}

}  // namespace qarn
