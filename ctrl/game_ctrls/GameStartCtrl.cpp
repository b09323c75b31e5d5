/*
 * Runs a round's intro as a small state machine: `start1v1` or `startNextRound` sets where it
 * begins, and each `render` call either waits or lets `runStep` act and name the next step. It
 * waits while a HUD clip plays, a fighter speaks or `_holdFrame` has frames left. Callbacks from
 * the screen transition and the HUD clip change `_step` and `_uiPlaying`. A start call has to come
 * before the stepping; `skip` jumps to the last step.
 */
#include "ctrl/game_ctrls/GameStartCtrl.h"

#include "core/GameConfig.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/StateCtrl.h"
#include "fighter/FighterActionState.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace qarn {

namespace {

constexpr int kStepUncover = -1;
constexpr int kStepFocusP1 = 0;
constexpr int kStepIntroP1 = 1;
constexpr int kStepFocusP2 = 2;
constexpr int kStepIntroP2 = 3;
constexpr int kStepCameraBack = 4;
constexpr int kStepStartClip = 5;
constexpr int kStepOver = 6;

// A missing fighter counts as silent, so the intro goes on without it.
bool saysIntro(const FighterMainPtr& f) { return f && f->actionState == FighterActionState::KAI_CHANG; }

}  // namespace

GameStartCtrl::GameStartCtrl(std::shared_ptr<GameState> state) : _state(std::move(state)) {}

// Follows the current frame rate: 0.5 s is 30 frames at 60 a second and 15 at 30.
int GameStartCtrl::holdFrames(double seconds) { return static_cast<int>(seconds * GameConfig::FPS_GAME); }

std::shared_ptr<IGameUI> GameStartCtrl::hud() const {
    return _state && _state->gameUI ? _state->gameUI->getUI() : nullptr;
}

void GameStartCtrl::start1v1(const FighterMainPtr& p1, const FighterMainPtr& p2, int introTeamId) {
    _p1 = p1;
    _p2 = p2;
    _introTeamId = introTeamId;
    _isStart1v1 = true;
    _isStartNextRound = false;

    // With -1 (both sides introduced) the music is p2's, as it is for 2; "map" stands in for a
    // fighter without data.
    const FighterMainPtr& musicOf = introTeamId == 1 ? p1 : p2;
    SoundCtrl::I()->playFightBGM(musicOf && musicOf->data ? musicOf->data->id : "map");

    int firstStep = kStepFocusP1;
    if (introTeamId == 1 || introTeamId == 2) {
        const FighterMainPtr& focus = introTeamId == 1 ? p1 : p2;
        if (_state && focus) _state->cameraFocusOne(focus->getDisplay());
        // Side 1 starts at its intro, since the camera was just put on it. Side 2 starts at its
        // focus step, which sets the camera again and holds 0.5 s before the intro.
        firstStep = introTeamId == 1 ? kStepIntroP1 : kStepFocusP2;
    }
    if (_state && _state->camera) _state->camera->updateNow();

    _step = kStepUncover;
    // Weak, so a pending transition does not keep the controller alive.
    std::weak_ptr<GameStartCtrl> self = this->self<GameStartCtrl>();
    // A skip made while the screen is still being uncovered stands.
    StateCtrl::I()->transOut([self, firstStep] {
        if (auto me = self.lock(); me && me->_step == kStepUncover) me->_step = firstStep;
    });
}

void GameStartCtrl::startNextRound() {
    _isStart1v1 = false;
    _isStartNextRound = true;
    _step = kStepOver;
    _uiPlaying = true;
    StateCtrl::I()->transOut();
    showStartClip();
}

void GameStartCtrl::showStartClip() {
    auto ui = hud();
    if (!ui) {
        _uiPlaying = false;
        return;
    }
    // Set before the clip is asked for, so a callback that runs at once still leaves it false.
    _uiPlaying = true;
    std::weak_ptr<GameStartCtrl> self = this->self<GameStartCtrl>();
    // The HUD picks the clip's form from the round number.
    ui->showStart([self] {
        if (auto me = self.lock()) me->_uiPlaying = false;
    });
}

bool GameStartCtrl::render() {
    if (_uiPlaying) return false;
    if (saysIntro(_p1) || saysIntro(_p2)) return false;
    // Reached only in frames where no clip plays and no fighter speaks, so speech pauses a hold.
    if (_holdFrame > 0) {
        --_holdFrame;
        return false;
    }
    if (_step == kStepOver) {
        _p1 = nullptr;
        _p2 = nullptr;
        return true;
    }
    runStep();
    return false;
}

void GameStartCtrl::runStep() {
    switch (_step) {
        case kStepFocusP1:
            if (_state && _p1) _state->cameraFocusOne(_p1->getDisplay());
            _holdFrame = holdFrames(0.5);
            _step = kStepIntroP1;
            break;
        case kStepIntroP1:
            if (_p1) _p1->sayIntro();
            _holdFrame = holdFrames(0.3);
            _step = kStepFocusP2;
            break;
        case kStepFocusP2:
            // Side 2 gets no introduction here; running the camera step in the same call saves a
            // frame of waiting.
            if (_introTeamId == 1) {
                _step = kStepCameraBack;
                runStep();
                break;
            }
            if (_state && _p2) _state->cameraFocusOne(_p2->getDisplay());
            _holdFrame = holdFrames(0.5);
            _step = kStepIntroP2;
            break;
        case kStepIntroP2:
            if (_p2) _p2->sayIntro();
            _holdFrame = holdFrames(0.3);
            _step = kStepCameraBack;
            break;
        case kStepCameraBack:
            if (_state) _state->cameraResume();
            _holdFrame = holdFrames(0.1);
            _step = kStepStartClip;
            break;
        case kStepStartClip:
            _step = kStepOver;
            showStartClip();
            break;
        default:
            // Waiting for the screen to be uncovered.
            break;
    }
}

void GameStartCtrl::skip() {
    // From the hold before the start clip on, nothing is left to cut short.
    if (!_isStart1v1 || _step >= kStepStartClip) return;
    StateCtrl::I()->quickTrans();
    if (_state) _state->cameraResume();
    _uiPlaying = false;
    _step = kStepOver;
    if (auto ui = hud()) ui->fadIn(true);
    if (_p1) _p1->idle();
    if (_p2) _p2->idle();
    _holdFrame = holdFrames(0.5);
}

void GameStartCtrl::destory() {
    _p1 = nullptr;
    _p2 = nullptr;
    _state = nullptr;
}

}  // namespace qarn
