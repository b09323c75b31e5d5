#include "mob/data/ExtendConfig.h"

#include "mob/utils/JoySticker.h"
#include "rt/Log.h"

namespace qarn {

const std::shared_ptr<ExtendConfig>& ExtendConfig::I() {
    static const auto instance = rt::make<ExtendConfig>();
    return instance;
}

rt::ObjectPtr ExtendConfig::toSaveObj() {
    auto o = rt::make<rt::Object>();
    o->set("joy_menu", rt::Value(joyMenuConfig->toObj()));
    o->set("joy_p1", rt::Value(joy1Config->toObj()));
    o->set("screenMode", screenMode);
    o->set("screenPadConfig", rt::Value(screenPadConfig->toObj()));
    return o;
}

void ExtendConfig::readSaveObj(const rt::ObjectPtr& obj) {
    if (!obj) return;
    joyMenuConfig->readObj(obj->get("joy_menu"));
    joy1Config->readObj(obj->get("joy_p1"));
    if (rt::Value mode = obj->get("screenMode"); mode.isNumber()) {
        const double n = mode.toNumber();
        if (n >= SCREEN_MODE_FILL && n <= SCREEN_MODE_CENTER) {
            screenMode = mode.toInt();
        } else {
            screenMode = n < SCREEN_MODE_FILL ? SCREEN_MODE_FILL : SCREEN_MODE_CENTER;
            rt::Log::trace("ExtendConfig.readSaveObj : screenMode " + mode.toString() + " is out of range, now " +
                           std::to_string(screenMode));
        }
    } else if (!mode.isUndefined())
        rt::Log::trace("ExtendConfig.readSaveObj : kept screenMode, cannot take " + mode.toString());
    screenPadConfig->readObj(obj->get("screenPadConfig"));
    updateJoyConfig();
}

void ExtendConfig::updateJoyConfig() {
    initDefaultDevices();
    joyMenuConfig->deviceId = joy1Config->deviceId;
}

// Runs on every update, not only the first: settings read at start-up come before any
// controller is reported, and the first controller added later must still become
// player 1's. An id already there, saved or chosen, is never replaced.
void ExtendConfig::initDefaultDevices() {
    rt::Log::trace("initDefaultDevices");
    if (joy1Config->deviceIsSet || joy1Config->deviceId) return;
    joy1Config->deviceId = JoySticker::getDeviceId(0);
}

std::vector<lumo::RecordField> ExtendConfig::recordFields() {
    return {
        {"screenMode", &screenMode},
        lumo::RecordField::constant("joyMenuConfig", [this] { return rt::Value(joyMenuConfig); }),
        lumo::RecordField::constant("joy1Config", [this] { return rt::Value(joy1Config); }),
        lumo::RecordField::constant("screenPadConfig", [this] { return rt::Value(screenPadConfig); }),
    };
}

}  // namespace qarn
