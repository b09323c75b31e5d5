#pragma once
// The phone's own settings: screen mode, the gamepad bindings of the menus and of
// player 1, and the touch-pad settings. The engine saves them inside its settings as
// `extend_config` and hands them back on loading; the platform layer gives the engine the
// one instance, I(), which the touch controls, the gamepad and the screen scaling read.
//
//   auto config = qarn::ExtendConfig::I();
//   config->screenMode = qarn::ExtendConfig::SCREEN_MODE_FILL;
#include <memory>
#include <vector>

#include "interfaces/IExtendConfig.h"
#include "mob/data/JoyStickConfigVO.h"
#include "mob/data/ScreenPadConfigVO.h"
#include "rt/Object.h"

namespace qarn {

class ExtendConfig : public rt::Object, public IExtendConfig {
public:
    RT_CLASS("net.korrin.game.qarn.mob.data::ExtendConfig")

    static constexpr int SCREEN_MODE_FILL = 0;
    static constexpr int SCREEN_MODE_CENTER = 1;

    // The mobile settings object, made on first use.
    static const std::shared_ptr<ExtendConfig>& I();

    int screenMode = SCREEN_MODE_CENTER;
    // The bindings for "MENU" and for "P1"; the menus follow player 1's controller.
    const JoyStickConfigPtr joyMenuConfig = rt::make<JoyStickConfigVO>();
    const JoyStickConfigPtr joy1Config = rt::make<JoyStickConfigVO>();
    const ScreenPadConfigPtr screenPadConfig = rt::make<ScreenPadConfigVO>();

    // {joy_menu, joy_p1, screenMode, screenPadConfig}, each record in its plain form.
    rt::ObjectPtr toSaveObj() override;
    // Reads the keys that are present (a screen mode that is no number is kept), then
    // updates the controllers; a missing object does nothing.
    void readSaveObj(const rt::ObjectPtr& obj) override;
    // Gives player 1 the first registered controller while player 1 has neither chosen
    // one nor has one saved, then points the menus at player 1's controller.
    void updateJoyConfig();

    // `screenMode` and the three records (read-only) by name, for the settings rows.
    std::vector<lumo::RecordField> recordFields() override;

private:
    void initDefaultDevices();
};

using ExtendConfigPtr = std::shared_ptr<ExtendConfig>;

}  // namespace qarn
