#pragma once
// The platform layer as the engine calls it: save storage, input devices, menus and
// settings rows, and hooks around the title, the settings and the fight build. The phone
// layer implements it; a desktop or test layer plugs in the same way.
//
// None (or an empty optional, or false) from a query asks for the engine's default. The
// engine catches nothing the platform layer throws.
//
//   struct DesktopPlatform : IGameInterface { ... };
//   GameInterface::instance = std::make_shared<DesktopPlatform>();   // before GameData
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/IGameInput.h"
#include "interfaces/IExtendConfig.h"
#include "rt/DisplayObject.h"
#include "rt/Value.h"

namespace qarn {

class ConfigVO;

class IGameInterface {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.interfaces::IGameInterface";
    virtual ~IGameInterface() = default;

    // The title movie, just built and stopped on its first frame; the layer may change it.
    virtual void initTitleUI(const rt::DisplayObjectPtr& ui) = 0;
    // The "MORE GAMES" entry and the stage-won screen's button.
    virtual void moreGames() = 0;
    virtual void showRank() = 0;
    virtual void submitScore(int score) = 0;
    // Stores the save object; a later loadGame returns an equal object. Nothing is awaited.
    virtual void saveGame(const rt::ObjectPtr& data) = 0;
    // The object last saved, synchronously, or none.
    virtual rt::Value loadGame() = 0;
    // The devices of one input type, asked for "MENU", "P1" and "P2" in that order at
    // start-up; none makes the engine use a keyboard device for the type.
    virtual std::optional<std::vector<GameInputPtr>> getGameInput(const std::string& type) = 0;
    // The main-menu table (the form is described in GameInterface.h), asked each time the
    // title menu is built; none for GameInterface::getDefaultMenu().
    virtual rt::Value getGameMenu() = 0;
    // The settings rows, asked each time the settings list is built; none for the
    // engine's own rows. A row: { txt, cn, options?: [{ label, cn, value }],
    // optoinKey?: the setting it edits (through ConfigVO::getValueByKey and
    // setValueByKey), select?: function run when the row is chosen }.
    virtual rt::Value getSettingMenu() = 0;
    // True when the platform layer configured its devices itself; on false the engine
    // hands its key sets to the devices of "MENU", "P1" and "P2".
    virtual bool updateInputConfig() = 0;
    // Asked once, when the settings record is built; none for no extension record.
    virtual std::shared_ptr<IExtendConfig> getConfigExtend() = 0;
    // At the end of every fight build.
    virtual void afterBuildGame() = 0;
    // Runs after the engine's quality preset and before the volumes; may override the
    // fight frame rate, the shine rate and the effect switches.
    virtual void applyConfig(ConfigVO& config) = 0;
    // A display object showing the credits text (HTML), or none for the engine's own view.
    virtual rt::DisplayObjectPtr getCreadits(const std::string& text) = 0;
};

}  // namespace qarn
