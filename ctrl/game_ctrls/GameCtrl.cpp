#include "ctrl/game_ctrls/GameCtrl.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLoader.h"
#include "ctrl/GameLogic.h"
#include "ctrl/GameRender.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/FighterEventCtrl.h"
#include "ctrl/game_ctrls/GameEndCtrl.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "ctrl/game_ctrls/GameStartCtrl.h"
#include "ctrl/game_ctrls/TrainingCtrler.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "events/GameEvent.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "map/MapMain.h"
#include "rt/ClassSpace.h"
#include "rt/ColorTransform.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"
#include "utils/KeyBoarder.h"

namespace qarn {

RT_REGISTER_CLASS(GameCtrl);

namespace {

// Side 2's tint when both sides fight with the same fighter.
rt::ColorTransform mirrorTint() {
    rt::ColorTransform ct;
    ct.greenOffset = -85;
    return ct;
}

std::shared_ptr<IGameUI> hud(const std::shared_ptr<GameState>& state) {
    return state && state->gameUI ? state->gameUI->getUI() : nullptr;
}

}  // namespace

GameCtrl* GameCtrl::I() {
    static const std::shared_ptr<GameCtrl> instance = rt::make<GameCtrl>();
    return instance.get();
}

int GameCtrl::animateGap(double rate) {
    return static_cast<int>(std::ceil(GameConfig::FPS_GAME / (30.0 / rate))) - 1;
}

void GameCtrl::initlize(const std::shared_ptr<GameState>& state) {
    gameState = state;
    _isPauseGame = false;
    _isRenderGame = true;
    _gameRunning = true;
    _gameStartAndPause = false;
    _fighterEventCtrl = rt::make<FighterEventCtrl>();
    _fighterEventCtrl->initlize();
    // A fight left in slow motion leaves nothing of it to the next.
    _renderAnimateGap = animateGap(1);
    GameConfig::SPEED_PLUS = GameConfig::SPEED_PLUS_DEFAULT();
    KeyBoarder::focus();
}

void GameCtrl::startGame() {
    if (autoStartAble) doStartGame();
}

void GameCtrl::doStartGame() {
    fightFinished = false;
    _isPauseGame = false;
    GameInputer::enabled = true;
    gameRunData->reset();
    _teamMap->clear();
    for (const auto& info : GameMode::getTeams()) _teamMap->add(rt::make<TeamVO>(info.id, info.name));
    buildGame();
    GameEvent::dispatchEvent(GameEvent::GAME_START);
    if (!renderFunc_) renderFunc_ = rt::Function::wrap([this] { render(); });
    GameRender::add(renderFunc_, rt::Value(shared_from_this()));
}

void GameCtrl::buildGame() {
    const FighterMainPtr p1 = gameRunData->p1FighterGroup->currentFighter;
    const FighterMainPtr p2 = gameRunData->p2FighterGroup->currentFighter;
    const MapMainPtr map = gameRunData->map;
    if (!p1 || !p2 || !map || !gameState) throw rt::ScriptError(BUILD_FAILED);

    try {
        if (GameMode::currentMode == GameMode::TRAINING) {
            _trainingCtrl = rt::make<TrainingCtrler>();
            _trainingCtrl->initlize({p1, p2});
            gameRunData->gameTimeMax = -1;
        }
        if (p1->data && p2->data && p1->data->id == p2->data->id)
            p2->colorTransform(mirrorTint());
        else
            p2->colorTransform(std::nullopt);

        addFighter(1, p1);
        addFighter(2, p2);
        map->initlize();
        gameState->initFight(gameRunData->p1FighterGroup, gameRunData->p2FighterGroup, map);
        GameLogic::initGameLogic(map, gameState->camera);
        _mainLogicCtrl = rt::make<GameMainLogicCtrler>();
        _mainLogicCtrl->initlize(gameState, _teamMap, map);
    } catch (...) {
        // A broken movie or stage found while building: the fight is not left half-built.
        for (const auto& team : _teamMap->teams)
            for (const auto& sp : std::vector<GameSpritePtr>(team->children)) gameState->removeGameSprite(sp);
        _teamMap->clear();
        if (_trainingCtrl) _trainingCtrl->destory();
        _trainingCtrl.reset();
        _mainLogicCtrl.reset();
        GameLogic::clear();
        throw;
    }

    if (_trainingCtrl) {
        actionEnable = true;
        if (gameState->gameUI) gameState->gameUI->fadIn();
        SoundCtrl::I()->playFightBGM("map");
    } else {
        _startCtrl = rt::make<GameStartCtrl>(gameState);
        actionEnable = false;
        _startCtrl->start1v1(p1, p2);
    }
    if (GameInterface::instance) GameInterface::instance->afterBuildGame();
}

void GameCtrl::addFighter(int side, const FighterMainPtr& fighter) {
    if (!fighter) return;
    const bool classic = GameData::I()->config->keyInputMode == 1;
    std::shared_ptr<IFighterActionCtrl> source;
    if (side == 2 && (GameMode::isVsCPU(false) || GameMode::isAcrade())) {
        auto ai = rt::make<FighterAICtrl>();
        ai->AILevel = MessionModel::I()->AI_LEVEL;
        ai->fighter = fighter;
        source = ai;
    } else {
        auto keys = rt::make<FighterKeyCtrl>();
        keys->inputType = side == 1 ? GameInputType::P1 : GameInputType::P2;
        keys->classicMode = classic;
        source = keys;
    }
    fighter->initlize();
    fighter->setActionCtrl(source);
    addGameSprite(side, fighter);
}

void GameCtrl::render() {
    const bool sequence = _startCtrl || _endCtrl;
    if (sequence) {
        // Both keys are asked so that neither keeps its press for a later frame.
        const bool back = GameInputer::back(1);
        const bool select = GameInputer::select(GameInputType::MENU, 1);
        if (back || select) {
            if (_startCtrl) _startCtrl->skip();
            if (_endCtrl) _endCtrl->skip();
        }
    } else if (GameInputer::back(1)) {
        if (_isPauseGame)
            resume(true);
        else
            pause(true);
    }
    if (_isPauseGame) return;

    EffectCtrl::I()->render();
    if (gameState) gameState->render();
    if (!_isRenderGame || !_gameRunning) return;

    if (_renderAnimateGap > 0) {
        if (_renderAnimateFrame++ >= _renderAnimateGap) {
            _renderAnimateFrame = 0;
            renderAnimate();
        }
    } else {
        renderAnimate();
    }
    if (auto logic = _mainLogicCtrl) logic->render();

    if (auto intro = _startCtrl) {
        actionEnable = false;
        if (intro->render()) {
            intro->destory();
            _startCtrl.reset();
            actionEnable = true;
            gameRunData->setAllowLoseHP(true);
            if (_gameStartAndPause) {
                _gameStartAndPause = false;
                pause(true);
            }
        }
    }
    if (auto end = _endCtrl) {
        if (end->render()) {
            end->destory();
            _endCtrl.reset();
            // May switch the screen and so tear the fight down: nothing of it is touched after.
            runNext();
            if (!_gameRunning) return;
        }
    }
    if (auto training = _trainingCtrl) training->render();
}

void GameCtrl::renderAnimate() {
    if (_mainLogicCtrl) _mainLogicCtrl->renderAnimate();
    if (actionEnable && !_startCtrl && !_endCtrl) renderTime();
}

void GameCtrl::pause(bool pauseUI) {
    if (!_gameRunning) return;
    if (pauseUI && !_isPauseGame) {
        if (_startCtrl || _endCtrl) {
            _gameStartAndPause = true;
            return;
        }
        GameEvent::dispatchEvent(GameEvent::PAUSE_GAME);
        _isPauseGame = true;
        if (auto ui = hud(gameState)) ui->pause();
        sendNotice("game_pause");
    }
    _isRenderGame = false;
}

void GameCtrl::resume(bool resumeUI) {
    if (!_gameRunning) return;
    _gameStartAndPause = false;
    if (resumeUI && _isPauseGame) {
        GameEvent::dispatchEvent(GameEvent::RESUME_GAME);
        _isPauseGame = false;
        if (auto ui = hud(gameState)) ui->resume();
        sendNotice("game_resume");
    }
    KeyBoarder::focus();
    _isRenderGame = true;
}

void GameCtrl::sendNotice(const char* name) { GameUI::sendNotice({rt::Value(std::string(name))}); }

void GameCtrl::slow(double rate) {
    if (!(rate > 0) || !std::isfinite(rate)) {
        rt::Log::trace("GameCtrl.slow :: the rate must be a number above 0, not " + std::to_string(rate));
        return;
    }
    _renderAnimateGap = animateGap(rate);
    _renderAnimateFrame = 0;
    const double speed = GameConfig::SPEED_PLUS_DEFAULT() / rate;
    if (_mainLogicCtrl)
        _mainLogicCtrl->setSpeedPlus(speed);
    else
        GameConfig::SPEED_PLUS = speed;
    if (gameState && gameState->camera)
        gameState->camera->tweenSpd = static_cast<int>(GameConfig::CAMERA_TWEEN_SPD * rate);
}

void GameCtrl::slowResume() {
    _renderAnimateGap = animateGap(1);
    _renderAnimateFrame = 0;
    if (_mainLogicCtrl)
        _mainLogicCtrl->setSpeedPlus(GameConfig::SPEED_PLUS_DEFAULT());
    else
        GameConfig::SPEED_PLUS = GameConfig::SPEED_PLUS_DEFAULT();
    if (gameState && gameState->camera) gameState->camera->tweenSpd = static_cast<int>(GameConfig::CAMERA_TWEEN_SPD);
}

void GameCtrl::addGameSprite(int teamId, const GameSpritePtr& sp, int index) {
    if (!sp) throw rt::ScriptError("GameCtrl.addGameSprite :: no sprite");
    if (!gameState) throw rt::ScriptError("GameCtrl.addGameSprite :: no fight");
    if (index == -1)
        gameState->addGameSprite(sp);
    else
        gameState->addGameSpriteAt(sp, index);
    auto team = _teamMap->getTeam(teamId);
    if (!team) {
        rt::Log::trace(NO_TEAM);
        return;
    }
    sp->team(team);
    team->addChild(sp);
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(sp)) fighter->targetTeams = _teamMap->getOtherTeams(teamId);
}

void GameCtrl::removeGameSprite(const GameSpritePtr& sp, bool dispose) {
    if (!sp) throw rt::ScriptError("GameCtrl.removeGameSprite :: no sprite");
    if (gameState) gameState->removeGameSprite(sp);
    if (auto team = sp->team()) team->removeChild(sp);
    sp->destory(dispose);
}

TeamVOPtr GameCtrl::getEnemyTeam(const GameSpritePtr& sp) const {
    auto team = sp ? sp->team() : nullptr;
    if (!team) return nullptr;
    if (team->id == 1) return _teamMap->getTeam(2);
    if (team->id == 2) return _teamMap->getTeam(1);
    return nullptr;
}

std::shared_ptr<FighterAttacker> GameCtrl::getAttacker(const std::string& name, int team) const {
    return _fighterEventCtrl ? _fighterEventCtrl->getAttacker(name, team) : nullptr;
}

void GameCtrl::setRenderHit(bool v) {
    if (_mainLogicCtrl) _mainLogicCtrl->renderHit = v;
}

void GameCtrl::destory() {
    if (renderFunc_) GameRender::remove(renderFunc_, rt::Value(shared_from_this()));
    GameLogic::clear();
    GameInputer::clearInput();
    if (_fighterEventCtrl) _fighterEventCtrl->destory();
    _fighterEventCtrl.reset();
    if (_mainLogicCtrl) _mainLogicCtrl->destory();
    _mainLogicCtrl.reset();
    if (_trainingCtrl) _trainingCtrl->destory();
    _trainingCtrl.reset();
    if (_startCtrl) _startCtrl->destory();
    _startCtrl.reset();
    if (_endCtrl) _endCtrl->destory();
    _endCtrl.reset();
    gameState.reset();
    _teamMap->clear();

    gameRunData->p1FighterGroup->destoryFighters(gameRunData->continueLoser);
    gameRunData->p2FighterGroup->destoryFighters();
    if (!gameRunData->continueLoser) {
        gameRunData->clear();
        GameLoader::dispose();
    }
    _gameRunning = false;
}

// Round operations.

void GameCtrl::renderTime() {}

void GameCtrl::runNext() {}

}  // namespace qarn
