#pragma once
// The phone's platform layer, installed as GameInterface::instance before anything
// touches the engine's settings. It gives the engine the phone's main menu and settings
// rows, its input devices by type and its own settings record (ExtendConfig), stores the
// save object in the settings file, applies the phone's quality presets, rescales the
// view and rebuilds the touch pads when settings are applied, caches the fight stage's
// layers as bitmaps and builds the credits view.
//
//   GameInterface::instance = rt::make<GameInterfaceManager>();
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/IGameInterface.h"
#include "mob/data/ExtendConfig.h"
#include "rt/Object.h"

namespace qarn {

class GameInterfaceManager : public rt::Object, public IGameInterface {
public:
    RT_CLASS("net.korrin.game.qarn.mob::GameInterfaceManager")

    // The English edition (read only by the credits view).
    static inline bool ENGLISH_VERSION = false;
    // The mobile settings object, also handed to the engine as its extension settings.
    static const ExtendConfigPtr& config() { return ExtendConfig::I(); }

    void initTitleUI(const rt::DisplayObjectPtr& ui) override;
    // A video advert.
    void moreGames() override;
    void showRank() override {}
    void submitScore(int) override {}
    // The JSON text to the settings file, traced as "saveData".
    void saveGame(const rt::ObjectPtr& data) override;
    // The parsed settings file, or none.
    rt::Value loadGame() override;
    // "MENU": the menu touch and gamepad devices; "P1": player 1's touch, gamepad and LAN
    // devices; "P2": the LAN device alone; none for any other type. Where the device has a
    // keyboard, each list ends with that type's keyboard device.
    std::optional<std::vector<GameInputPtr>> getGameInput(const std::string& type) override;
    // The phone's menu; with a keyboard also the two-player fights.
    rt::Value getGameMenu() override;
    // The phone's settings rows (with a keyboard also the two key set-up rows); the last,
    // "GAMEPAD SET", opens the gamepad binding page.
    rt::Value getSettingMenu() override;
    // Switches the devices between ordinary play and a LAN match (the LAN host's or
    // guest's controller is active; a LAN match reads the local keyboard through the local
    // side's LAN device) and hands the keyboard devices the settings' key bindings; always
    // true.
    bool updateInputConfig() override;
    std::shared_ptr<IExtendConfig> getConfigExtend() override { return config(); }
    // Bitmap caching of the fight stage's layers.
    void afterBuildGame() override;
    // The phone's quality preset, then the view rescaled and the touch pads rebuilt.
    void applyConfig(ConfigVO& config) override;
    // The credits text and the two web links (only the links in the English edition).
    rt::DisplayObjectPtr getCreadits(const std::string& text) override;

    // Whether the running device has a keyboard (the desktop window).
    static bool hasKeyboard();
};

using GameInterfaceManagerPtr = std::shared_ptr<GameInterfaceManager>;

}  // namespace qarn
