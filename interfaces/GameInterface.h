#pragma once
// Holds the platform layer and the engine's own main menu.
//
// `instance` is set once, before anything touches GameData, because the settings record
// asks it for its extension record when it is built; the platform's entry point installs
// it before MainGame::initlize and never replaces it.
//
// Menu tables are plain objects, the same form the platform layer hands back from
// getGameMenu, so the title menu reads one form whichever side made the table:
//   entry { txt: English caption, cn: Chinese caption,
//           children?: rt::Array of entries (the entry opens a sub-list),
//           func?: rt::Function called when the entry is chosen }
// An entry without `func` is acted on by its `txt` label ("TEAM ACRADE", "OPTION", ...).
//
//   GameInterface::instance = std::make_shared<DesktopPlatform>();
//   rt::Value menu = GameInterface::instance->getGameMenu();
//   if (menu.isNone()) menu = rt::Value(GameInterface::getDefaultMenu());
#include <memory>

#include "interfaces/IGameInterface.h"
#include "rt/Array.h"
#include "rt/Object.h"

namespace qarn {

class GameInterface : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.interfaces::GameInterface")
    static inline std::shared_ptr<IGameInterface> instance;

    // The engine's main menu, for a platform layer that gives none: team play and single
    // play with their three modes each, then options, training, credits and more games.
    // A new table on every call, so a caller may change what it got.
    static std::shared_ptr<rt::Array> getDefaultMenu();
};

}  // namespace qarn
