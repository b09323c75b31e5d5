#pragma once
// The platform layer as the engine calls it: save storage, input devices, menus and
// settings rows, and hooks around the settings and the fight build. None (or an empty
// optional, or false) from a query asks for the engine's default.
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

    virtual void initTitleUI(const rt::DisplayObjectPtr& ui) = 0;
    virtual void moreGames() = 0;
    virtual void showRank() = 0;
    virtual void submitScore(int score) = 0;
    // Stores the save object; a later loadGame returns an equal object.
    virtual void saveGame(const rt::ObjectPtr& data) = 0;
    // The object last saved, or none.
    virtual rt::Value loadGame() = 0;
    // The devices of one input type; none makes the engine use a keyboard device.
    virtual std::optional<std::vector<GameInputPtr>> getGameInput(const std::string& type) = 0;
    virtual rt::Value getGameMenu() = 0;
    virtual rt::Value getSettingMenu() = 0;
    // True when the platform layer configured its devices itself.
    virtual bool updateInputConfig() = 0;
    virtual std::shared_ptr<IExtendConfig> getConfigExtend() = 0;
    virtual void afterBuildGame() = 0;
    // Runs after the engine's quality preset; may override the fight frame rate, the
    // shine rate and the effect switches.
    virtual void applyConfig(ConfigVO& config) = 0;
    virtual rt::DisplayObjectPtr getCreadits(const std::string& text) = 0;
};

}  // namespace qarn
