/*
 * Builds steps and tests over the fight's shared singletons, beside plain functions that read or
 * write as soon as they are called. A step or test looks its singleton up when it runs, not when
 * it is built, so a script can be set up before a fight exists. Those that need more than the game
 * controller walk from it to the fight screen and on to the camera, map or HUD, stopping at the
 * first missing link; the result is then no action or an empty optional. Values written here stay
 * in the shared objects until something else writes them.
 */
#include "FightSteps.h"

#include "ctrl/EffectCtrl.h"
#include "ctrl/SoundCtrl.h"
#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameRunDataVO.h"
#include "map/MapMain.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "ui/fight/FightUI.h"

namespace kit::fight {

Step pauseMusic() {
    return [] { qarn::SoundCtrl::I()->pauseBGM(); };
}

Step resumeMusic() {
    return [] { qarn::SoundCtrl::I()->resumeBGM(); };
}

Step slowDown(double rate, int ms) {
    return [rate, ms] { qarn::EffectCtrl::I()->slowDown(rate, ms); };
}

Test paused() {
    return [] {
        auto* game = qarn::GameCtrl::I();
        return game && game->isPause();
    };
}

Step pause() {
    return [] {
        if (auto* game = qarn::GameCtrl::I()) game->pause();
    };
}

Step resume() {
    return [] {
        if (auto* game = qarn::GameCtrl::I()) game->resume();
    };
}

Test pauseMenuOpen() {
    return [] {
        auto* game = qarn::GameCtrl::I();
        return game && game->isPauseGame();
    };
}

Test actionEnabled() {
    return [] {
        auto* game = qarn::GameCtrl::I();
        return game && game->actionEnable;
    };
}

// An intro counts as running for as long as the game controller holds a start controller; no frame
// or timer is looked at.
Test introRunning() {
    return [] {
        auto* game = qarn::GameCtrl::I();
        return game && game->startCtrl() != nullptr;
    };
}

Step enableAction(bool on) {
    return [on] {
        auto* game = qarn::GameCtrl::I();
        // Only switching on can be refused: with `on` false the round sequence is not even asked,
        // so holding the fighters works at any moment of a fight.
        if (game && !(on && game->isRoundSequenceRunning())) game->actionEnable = on;
    };
}

std::optional<int> roundClock() {
    auto* game = qarn::GameCtrl::I();
    if (!game || !game->gameRunData) return std::nullopt;
    return game->gameRunData->gameTime;
}

// Acts at the call, unlike the steps around it, so a script that wants it at a given frame has to
// wrap it in a step.
void setRoundClock(int seconds) {
    auto* game = qarn::GameCtrl::I();
    if (game && game->gameRunData) game->gameRunData->gameTime = seconds;
}

Step zoomBounds(double min, double max) {
    return [min, max] {
        auto* game = qarn::GameCtrl::I();
        auto fight = game ? game->gameState : nullptr;
        auto camera = fight ? fight->camera : nullptr;
        if (!camera) return;
        // The bounds are stored as given and not compared, so the caller must keep `min` no
        // greater than `max`.
        camera->autoZoomMin = min;
        camera->autoZoomMax = max;
    };
}

Step shineLimit(int count) {
    return [count] {
        if (auto* effects = qarn::EffectCtrl::I()) effects->shineMaxCount = count;
    };
}

Step hitFlashes(bool on) {
    return [on] { qarn::GameConfig::FPS_SHINE_EFFECT = on ? 15 : 0; };
}

double gameFrameRate() {
    auto game = qarn::MainGame::I();
    return game ? game->getFPS() : qarn::GameConfig::FPS_GAME;
}

std::optional<std::array<double, 2>> stageSides() {
    auto* game = qarn::GameCtrl::I();
    auto fight = game ? game->gameState : nullptr;
    auto map = fight ? fight->getMap() : nullptr;
    if (!map) return std::nullopt;
    return std::array<double, 2>{map->left, map->right};
}

Step reloadGame() {
    return [] {
        if (auto game = qarn::MainGame::I()) game->loadGame();
    };
}

Step cameraOn(std::function<rt::DisplayObjectPtr()> shown, double zoom, int tween) {
    return [shown = std::move(shown), zoom, tween] {
        auto* game = qarn::GameCtrl::I();
        auto fight = game ? game->gameState : nullptr;
        if (!fight || !fight->camera) return;
        // The callback is asked on each run, and only once a camera is known to exist. An empty
        // answer returns before the camera is touched, so focus, zoom and tween change together or
        // not at all.
        auto display = shown();
        if (!display) return;
        fight->camera->focus({display});
        fight->camera->setZoom(zoom);
        fight->camera->tweenSpd = tween;
    };
}

Step cameraResume() {
    return [] {
        auto* game = qarn::GameCtrl::I();
        if (game && game->gameState) game->gameState->cameraResume();
    };
}

rt::DisplayObjectPtr screen() {
    auto* game = qarn::GameCtrl::I();
    return game ? rt::DisplayObjectPtr(game->gameState) : nullptr;
}

std::shared_ptr<rt::DisplayObjectContainer> hudDisplay() {
    auto ui = qarn::GameUI::I();
    return ui ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ui->getUIDisplay()) : nullptr;
}

std::optional<double> playerBottom() {
    auto* game = qarn::GameCtrl::I();
    auto fight = game ? game->gameState : nullptr;
    auto map = fight ? fight->getMap() : nullptr;
    // Wrapped explicitly so that a floor line at 0 stays distinct from no stage.
    return map ? std::optional<double>(map->playerBottom) : std::nullopt;
}

std::optional<double> hudBandBottom() {
    auto* game = qarn::GameCtrl::I();
    auto fight = game ? game->gameState : nullptr;
    // The cast leaves the result empty when the screen's current UI is some other kind than the
    // fight HUD.
    auto hud = fight && fight->gameUI ? std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI()) : nullptr;
    return hud ? std::optional<double>(hud->bandBottom()) : std::nullopt;
}

}  // namespace kit::fight
