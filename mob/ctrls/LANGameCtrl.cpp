/*
 * Moves the engine into a LAN match and back out. gameStart remembers the current settings,
 * imposes the room's and opens the select screen; gameEnd undoes this and returns to the title.
 * Both reach their neighbours through the flow hooks, which the constructor fills and run calls,
 * so an empty hook costs a trace line instead of an exception. fightBegins stands apart: host and
 * guest each call it at FIGHT_BEGIN to reseed the random sequence.
 */
#include "mob/ctrls/LANGameCtrl.h"

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "interfaces/GameInterface.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/ctrls/LanGameMenuCtrl.h"
#include "mob/lan/LANGameState.h"
#include "mob/utils/LANUtils.h"
#include "rt/Log.h"
#include "rt/Random.h"

namespace qarn {

namespace {

// The seed of a match's first round; each later round's is one more.
constexpr uint64_t kRoundSeed = 0x5EED;

}  // namespace

LANGameCtrl* LANGameCtrl::I() {
    static LANGameCtrl instance;
    return &instance;
}

LANGameCtrl::LANGameCtrl() {
    // The game is looked up when a hook runs, not here, so this singleton can be built before a
    // MainGame exists.
    auto game = [](void (MainGame::*op)()) {
        return [op] {
            if (auto g = MainGame::I())
                ((*g).*op)();
            else
                rt::Log::trace("LANGameCtrl : no game to switch screens");
        };
    };
    flow.goLanScreen = [] {
        auto g = MainGame::I();
        if (!g || !g->stageCtrl()) return rt::Log::trace("LANGameCtrl : no game to switch screens");
        g->stageCtrl()->goStage(rt::make<LANGameState>());
        g->setFPS(MainGame::FPS_SCREENS);
    };
    flow.goSelect = game(&MainGame::goSelect);
    flow.goMenu = game(&MainGame::goMenu);
    flow.updateLockStepParams = [] { LANUtils::updateParams(); };
    flow.exitMenuInit = [] { LanGameMenuCtrl::I()->init(); };
    flow.exitMenuDispose = [] { LanGameMenuCtrl::I()->dispose(); };
    // The exit dialog's EXIT: the host leaves and closes its room, the guest ends its side.
    LanGameMenuCtrl::I()->exits.host = [] { LANServerCtrl::I()->gameQuit(); };
    LanGameMenuCtrl::I()->exits.guest = [] { LANClientCtrl::I()->gameEnd(); };
}

void LANGameCtrl::run(const std::function<void()>& step, const char* name) {
    if (step)
        step();
    else
        rt::Log::trace(std::string("LANGameCtrl : no ") + name + " to run");
}

void LANGameCtrl::useLanInput() {
    if (GameInterface::instance) GameInterface::instance->updateInputConfig();
}

void LANGameCtrl::fightBegins() {
    const auto& run = GameCtrl::I()->gameRunData;
    // The devices draw alike only if they hold the same round number here: round 2 seeds 0x5EEF on
    // each. Without run data the round counts as 0.
    rt::seedRandom(kRoundSeed + static_cast<uint64_t>(run ? run->round : 0));
}

void LANGameCtrl::goLANGameState() { run(flow.goLanScreen, "LAN screen"); }

void LANGameCtrl::gameStart(const HostVO& host) {
    auto& config = *GameData::I()->config;
    // A second start with no gameEnd between keeps the first snapshot; a new one would record the
    // room's rules as the player's own.
    if (!before_) before_ = SavedSettings{config.fighterHP, config.fightTime, config.keyInputMode, GameConfig::FPS_GAME};
    config.fighterHP = host.hp;
    config.fightTime = host.gameTime;
    GameConfig::setGameFps(LAN_FPS);
    config.keyInputMode = 1;
    // Must follow setGameFps, since the lock-step constants are worked out from the current frame
    // rate.
    run(flow.updateLockStepParams, "lock-step update");
    if (host.gameMode == 1) GameMode::currentMode = GameMode::TEAM_VS_PEOPLE;
    // A gameMode other than 1 or 2 leaves the current mode as it was.
    if (host.gameMode == 2) GameMode::currentMode = GameMode::SINGLE_VS_PEOPLE;
    run(flow.exitMenuInit, "exit-key handling");
    run(flow.goSelect, "select screen");
}

void LANGameCtrl::gameEnd() {
    auto& config = *GameData::I()->config;
    // Without a save object to reload, the room's rules would outlive the match.
    if (before_) {
        config.fighterHP = before_->fighterHP;
        config.fightTime = before_->fightTime;
        config.keyInputMode = before_->keyInputMode;
        // The match's 30 fps would otherwise stay for every fight after it.
        GameConfig::setGameFps(before_->gameFps);
        before_.reset();
    }
    // Comes after the restore so that saved values win over the remembered ones.
    GameData::I()->loadData();
    run(flow.goMenu, "title screen");
    run(flow.exitMenuDispose, "exit-key handling");
}

}  // namespace qarn
