/*
 * Runs the end of a round as a state machine: each call to render first counts down a hold, and
 * once that is zero carries out the current step. Two callbacks feed it from outside: the HUD's
 * zeroes the hold, the screen transition's moves the step on. Both keep only a weak reference, so
 * a call that comes after this object is gone does nothing. Start rearms step and hold, which lets
 * one object run again.
 */
#include "ctrl/game_ctrls/GameEndCtrl.h"

#include "core/GameConfig.h"
#include "ctrl/StateCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "fighter/FighterActionState.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace qarn {

namespace {

constexpr int kStepShowEnd = 0;
constexpr int kStepPose = 1;
constexpr int kStepCover = 2;
// Matches no case in renderWin, so the sequence idles until the transition's callback sets
// kStepCovered.
constexpr int kStepCovering = 22;
constexpr int kStepCovered = 3;
// The longest the HUD's end display may take, in seconds of running logic.
constexpr double kEndDisplayHold = 10;
constexpr double kWinPoseHold = 3;

}  // namespace

int GameEndCtrl::holdFrames(double seconds) { return static_cast<int>(seconds * GameConfig::FPS_GAME); }

std::shared_ptr<IGameUI> GameEndCtrl::hud() {
    auto holder = GameUI::I();
    return holder ? holder->getUI() : nullptr;
}

void GameEndCtrl::start() {
    GameCtrl::I()->gameRunData->setAllowLoseHP(false);
    _step = kStepShowEnd;
    _holdFrame = 0;
    _isRender = true;
}

void GameEndCtrl::initlize(const FighterMainPtr& winner, const FighterMainPtr& loser) {
    _winner = winner;
    _loser = loser;
    _drawGame = false;
    start();
}

void GameEndCtrl::drawGame() {
    _drawGame = true;
    start();
}

void GameEndCtrl::showEnd(const rt::ObjectPtr& params) {
    // Hold and step are set before the HUD is called, so a callback made at once still ends the
    // hold. Without a HUD the whole hold runs out.
    _holdFrame = holdFrames(kEndDisplayHold);
    _step = kStepPose;
    auto ui = hud();
    if (!ui) return;
    std::weak_ptr<GameEndCtrl> self = this->self<GameEndCtrl>();
    ui->showEnd(
        [self] {
            if (auto me = self.lock()) me->_holdFrame = 0;
        },
        params);
}

bool GameEndCtrl::render() {
    if (!_isRender) return false;
    // A hold of 3 makes three calls return false; the fourth carries out the step.
    if (_holdFrame > 0) {
        --_holdFrame;
        return false;
    }
    return _drawGame ? renderDraw() : renderWin();
}

bool GameEndCtrl::renderDraw() {
    if (_step == kStepShowEnd) {
        auto params = rt::make<rt::Object>();
        params->set("drawGame", true);
        showEnd(params);
        return false;
    }
    // Reached on the second pass, after the hold. Clearing the flag makes render report true only
    // once.
    _isRender = false;
    if (auto ui = hud()) ui->clearStartAndEnd();
    return true;
}

bool GameEndCtrl::renderWin() {
    switch (_step) {
        case kStepShowEnd: {
            auto params = rt::make<rt::Object>();
            params->set("winner", rt::Value(_winner));
            params->set("loser", rt::Value(_loser));
            showEnd(params);
            return false;
        }
        case kStepPose:
            // Tried again each frame, with no time limit, until the winner's state allows the
            // pose.
            if (_winner && !FighterActionState::isAllowWinState(_winner->actionState)) return false;
            if (_winner) _winner->win();
            _holdFrame = holdFrames(kWinPoseHold);
            _step = kStepCover;
            addWinnerBonus();
            return false;
        case kStepCover: {
            // Set before transIn, so the transition starts once and an immediate callback is not
            // overwritten.
            _step = kStepCovering;
            _winner = nullptr;
            _loser = nullptr;
            std::weak_ptr<GameEndCtrl> self = this->self<GameEndCtrl>();
            StateCtrl::I()->transIn([self] {
                if (auto me = self.lock()) me->_step = kStepCovered;
            });
            return false;
        }
        case kStepCovered:
            _isRender = false;
            if (auto ui = hud()) {
                ui->clearStartAndEnd();
                ui->fadOut(false);
            }
            return true;
        default:
            // Waiting for the screen to be covered.
            return false;
    }
}

void GameEndCtrl::addWinnerBonus() {
    const auto& run = GameCtrl::I()->gameRunData;
    const FighterMainPtr& winner = run->lastWinner;
    if (!winner) return;
    if (GameMode::isTeamMode() || GameMode::currentMode == GameMode::SURVIVOR) {
        double timeRate = 1;
        if (run->gameTime != -1)
            timeRate = run->gameTimeMax > 0 ? static_cast<double>(run->gameTime) / run->gameTimeMax : 0;
        // With hpMax 1000 the bonus lies between 50 and 200: 30 of 60 time units left give 100, 10
        // of 60 give 33, raised to 50. A gameTime of -1 gives the full 200.
        const int most = static_cast<int>(winner->hpMax * 0.2);
        const int least = static_cast<int>(winner->hpMax * 0.05);
        int bonus = static_cast<int>(most * timeRate);
        if (bonus < least) bonus = least;
        // No cap: a winner near its maximum ends up above it.
        winner->hp += bonus;
    }
    // Recorded in every mode, bonus or not.
    run->lastWinnerHp = static_cast<int>(winner->hp);
}

void GameEndCtrl::skip() {
    // This step's hold is the win pose; the HUD's end display cannot be skipped here.
    if (_step == kStepCover && _holdFrame > 0) _holdFrame = 0;
}

void GameEndCtrl::destory() {
    _winner = nullptr;
    _loser = nullptr;
}

}  // namespace qarn
