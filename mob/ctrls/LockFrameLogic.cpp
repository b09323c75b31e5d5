/*
 * Turns the active LAN controller's answer into GameRender::isRender on every enter-frame event
 * and builds the snapshots that both lock-step halves work with. start hooks the stage and
 * overrides two global settings, the frame rate and the key input mode; dispose puts them back, so
 * a match has to end with it. mode_ ties these together: at 0 dispose and holdNextFrame do
 * nothing. The static helpers read the running fight or write to the socket inputs.
 */
#include "mob/ctrls/LockFrameLogic.h"

#include <memory>

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/GameRender.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterMain.h"
#include "data/GameData.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/input/InputManager.h"
#include "mob/sockets/LockFrameMsg.h"
#include "rt/Event.h"
#include "state/GameState.h"

namespace qarn {

LockFrameLogic* LockFrameLogic::I() {
    static LockFrameLogic instance;
    return &instance;
}

void LockFrameLogic::initServer() { start(MODE_SERVER); }

void LockFrameLogic::initClient() { start(MODE_CLIENT); }

void LockFrameLogic::start(int mode) {
    // A second start keeps the rate and key mode of before the first.
    if (mode_ == 0) {
        savedFps_ = GameConfig::FPS_GAME;
        savedKeyInputMode_ = GameData::I()->config->keyInputMode;
    }
    // Taken off the old stage before stage_ is replaced, so that a restart leaves no listener
    // behind on it.
    if (stage_) stage_->removeEventListener(rt::Event::ENTER_FRAME, onEnterFrame_);
    mode_ = mode;
    auto game = MainGame::I();
    stage_ = game ? game->stage() : nullptr;
    if (stage_) stage_->addEventListener(rt::Event::ENTER_FRAME, onEnterFrame_);
    GameConfig::setGameFps(30);
    GameData::I()->config->keyInputMode = 1;
}

void LockFrameLogic::dispose() {
    if (mode_ == 0) return;
    if (stage_) stage_->removeEventListener(rt::Event::ENTER_FRAME, onEnterFrame_);
    stage_.reset();
    mode_ = 0;
    // With the listener gone nothing here would lift a hold left by the last decision, so the
    // dispatcher is freed by hand.
    GameRender::isRender = true;
    GameConfig::setGameFps(savedFps_);
    GameData::I()->config->keyInputMode = savedKeyInputMode_;
}

void LockFrameLogic::onEnterFrame() {
    if (mode_ == MODE_SERVER) GameRender::isRender = LANServerCtrl::I()->renderGame();
    if (mode_ == MODE_CLIENT) GameRender::isRender = LANClientCtrl::I()->renderGame();
}

bool LockFrameLogic::fightScreenCurrent() {
    auto game = MainGame::I();
    const auto& ctrl = game ? game->stageCtrl() : nullptr;
    return ctrl && ctrl->currentStageAs<GameState>() != nullptr;
}

rt::ByteArrayPtr LockFrameLogic::snapshot(int frame) {
    auto* game = GameCtrl::I();
    // The host logic asks again after each further frame while it gets none, so a snapshot is put
    // off, not lost.
    if (!fightScreenCurrent() || !game->actionEnable) return nullptr;
    const auto& run = *game->gameRunData;
    const auto& p1 = run.p1FighterGroup ? run.p1FighterGroup->currentFighter : nullptr;
    const auto& p2 = run.p2FighterGroup ? run.p2FighterGroup->currentFighter : nullptr;
    if (!p1 || !p2) return nullptr;
    const auto fighter = [](const FighterMain& f) {
        // Example: an x of 120.75 goes out as 120.
        return LockFrameMsg::FighterSync{whole(f.hp), whole(f.qi), whole(f.x()), whole(f.y())};
    };
    return LockFrameMsg::writeInputSync({frame, run.round, run.gameTime, fighter(*p1), fighter(*p2)});
}

int LockFrameLogic::whole(double v) {
    // The writer keeps the low bits.
    return rt::Value(v).toInt();
}

void LockFrameLogic::holdNextFrame() {
    // Only the fight screen is held; the other screens keep their frames.
    if (I()->mode_ != 0 && fightScreenCurrent()) GameRender::isRender = false;
}

void LockFrameLogic::applyKeys(const std::pair<int, int>* keys) {
    if (!keys) return;
    InputManager::I()->socket_input_p1->setSocketData(keys->first);
    InputManager::I()->socket_input_p2->setSocketData(keys->second);
}

}  // namespace qarn
