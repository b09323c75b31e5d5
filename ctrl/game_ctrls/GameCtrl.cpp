#include "ctrl/game_ctrls/GameCtrl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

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
#include "fighter/Bullet.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "map/MapMain.h"
#include "core/MainGame.h"
#include "rt/ClassSpace.h"
#include "rt/ColorTransform.h"
#include "rt/Log.h"
#include "rt/Renderer.h"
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
    initFighterEvents();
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
    // Both clocks start from nothing: what the last fight left in their counters would
    // shift every animation tick and the round clock's first second of this one.
    _renderAnimateFrame = 0;
    _renderTimeFrame = 0;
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
            startTraining({p1, p2});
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
        _renderHit = true;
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
        startIntro();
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
    if (isRoundSequenceRunning()) {
        // Both keys are asked so that neither keeps its press for a later frame.
        const bool back = GameInputer::back(1);
        const bool select = GameInputer::select(GameInputType::MENU, 1);
        if (back || select) skipRoundSequence();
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
    if (gameState) gameState->holdCamera();

    if (renderStartCtrl() && _gameStartAndPause) {
        _gameStartAndPause = false;
        pause(true);
    }
    // May switch the screen and so tear the fight down: nothing of it is touched after.
    renderEndCtrl();
    if (!_gameRunning) return;
    renderTraining();
}

void GameCtrl::renderAnimate() {
    if (_mainLogicCtrl) _mainLogicCtrl->renderAnimate();
    renderRoundTime();
}

void GameCtrl::pause(bool pauseUI) {
    if (!_gameRunning) return;
    if (pauseUI && !_isPauseGame) {
        if (isRoundSequenceRunning()) {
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
        rt::Log::trace(TEAM_IS_NULL);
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
    // A sprite out of the fight holds no super screen.
    EffectCtrl::I()->endSuperScreenOf(sp);
    sp->destory(dispose);
}

TeamVOPtr GameCtrl::getEnemyTeam(const GameSpritePtr& sp) const {
    auto team = sp ? sp->team() : nullptr;
    if (!team) return nullptr;
    if (team->id == 1) return _teamMap->getTeam(2);
    if (team->id == 2) return _teamMap->getTeam(1);
    return nullptr;
}

rt::Ref<FighterAttacker> GameCtrl::getAttacker(const std::string& name, int teamId) const {
    return _fighterEventCtrl ? _fighterEventCtrl->getAttacker(name, teamId) : nullptr;
}

void GameCtrl::setRenderHit(bool v) {
    _renderHit = v;
    if (_mainLogicCtrl) _mainLogicCtrl->renderHit = v;
}

void GameCtrl::destory() {
    if (renderFunc_) GameRender::remove(renderFunc_, rt::Value(shared_from_this()));
    GameLogic::clear();
    GameInputer::clearInput();
    if (_mainLogicCtrl) _mainLogicCtrl->destory();
    _mainLogicCtrl.reset();
    // A fight torn down in slow motion (a knock-out's) leaves its motion factor to nothing
    // made after it: a fighter loaded for the next fight takes the factor as it is made.
    GameConfig::SPEED_PLUS = GameConfig::SPEED_PLUS_DEFAULT();
    destoryRoundCtrls();
    gameState.reset();
    _teamMap->clear();

    gameRunData->p1FighterGroup->destoryFighters(gameRunData->continueLoser);
    gameRunData->p2FighterGroup->destoryFighters();
    if (!gameRunData->continueLoser) {
        gameRunData->clear();
        GameLoader::dispose();
    }
    _gameRunning = false;
    // The fight's pictures are gone with it: the memory they took goes back to the system.
    rt::Renderer::giveBackFreeMemory();
}

// ---- Rounds ----

void GameCtrl::gameEnd(const FighterMainPtr& winner, const FighterMainPtr& loser) {
    if (!autoEndRoundAble || _endCtrl) return;
    doGameEnd(winner, loser);
}

void GameCtrl::doGameEnd(const FighterMainPtr& winner, const FighterMainPtr& loser) {
    if (!winner) {
        rt::Log::trace("GameCtrl.doGameEnd :: winner is null!");
        return;
    }
    const auto& run = gameRunData;
    run->lastWinnerTeam = winner->team();
    run->lastWinner = winner;
    run->lastLoserData = loser ? loser->data : nullptr;
    run->lastLoserQi = loser ? static_cast<int>(loser->qi) : 0;
    const int teamId = run->lastWinnerTeam ? run->lastWinnerTeam->id : 0;
    if (teamId == 1) {
        ++run->p1Wins;
        // A knock-out, not a time over.
        if (GameMode::isAcrade() && loser && loser->hp <= 0) GameLogic::addScoreByKO();
    } else if (teamId == 2) {
        ++run->p2Wins;
    }
    _endCtrl = rt::make<GameEndCtrl>();
    _endCtrl->initlize(winner, loser);
    actionEnable = false;
    GameEvent::dispatchEvent(GameEvent::ROUND_END);
}

void GameCtrl::drawGame() {
    if (_endCtrl) return;
    gameRunData->lastWinnerTeam = nullptr;
    gameRunData->lastWinner = nullptr;
    gameRunData->isDrawGame = true;
    _endCtrl = rt::make<GameEndCtrl>();
    _endCtrl->drawGame();
    actionEnable = false;
}

void GameCtrl::timeOver() {
    actionEnable = false;
    gameRunData->isTimerOver = true;
    const auto& f1 = gameRunData->p1FighterGroup->currentFighter;
    const auto& f2 = gameRunData->p2FighterGroup->currentFighter;
    if (!f1 || !f2) return;
    // Judged by the share of life each has left, as the bars show it: raw HP would give
    // every time over to the fighter with the larger maximum (a 1-HP fighter always lost).
    const double share1 = lifeShare(*f1);
    const double share2 = lifeShare(*f2);
    if (share1 == share2)
        drawGame();
    else if (share1 > share2)
        gameEnd(f1, f2);
    else
        gameEnd(f2, f1);
}

double GameCtrl::lifeShare(const FighterMain& f) {
    return f.hpMax > 0 ? f.hp / f.hpMax : 0;
}

void GameCtrl::renderRoundTime() {
    if (!fightersMayAct() || gameRunData->gameTimeMax == -1) return;
    // A clock second lasts 31 animation ticks.
    if (++_renderTimeFrame <= 30) return;
    _renderTimeFrame = 0;
    --gameRunData->gameTime;
    if (gameRunData->gameTime <= 0) timeOver();
}

void GameCtrl::startIntro() {
    newIntro();
    actionEnable = false;
    _startCtrl->start1v1(gameRunData->p1FighterGroup->currentFighter, gameRunData->p2FighterGroup->currentFighter);
}

void GameCtrl::newIntro() {
    _startCtrl = rt::make<GameStartCtrl>(gameState);
    // Nothing hits before "FIGHT!": an opening move fired during the other side's
    // introduction would decide the round before it starts.
    gameRunData->setAllowLoseHP(false);
    if (_mainLogicCtrl) _mainLogicCtrl->holdHits = true;
}

bool GameCtrl::renderStartCtrl() {
    if (!_startCtrl) return false;
    actionEnable = false;
    if (!_startCtrl->render()) return false;
    auto intro = std::move(_startCtrl);
    _startCtrl = nullptr;
    intro->destory();
    actionEnable = true;
    gameRunData->setAllowLoseHP(true);
    if (_mainLogicCtrl) _mainLogicCtrl->holdHits = false;
    GameEvent::dispatchEvent(GameEvent::FIGHT_BEGIN);
    return true;
}

void GameCtrl::renderEndCtrl() {
    if (!_endCtrl || !_endCtrl->render()) return;
    // The round end runs on while the next round is built: what the reset and a fighter's
    // entrance start (a stand frame's script switching actions on, a knock-out, a draw)
    // find a round sequence, not a fight, until the new intro is there.
    const auto end = _endCtrl;
    runNext();
    if (_endCtrl == end) _endCtrl = nullptr;
    end->destory();
}

bool GameCtrl::isRoundSequenceRunning() const { return _startCtrl || _endCtrl; }

void GameCtrl::skipRoundSequence() {
    if (_startCtrl) _startCtrl->skip();
    if (_endCtrl) _endCtrl->skip();
}

void GameCtrl::runNext() {
    gameRunData->nextRound();
    if (GameMode::isTeamMode()) {
        if (teamGoesOn()) {
            startNextRound();
            return;
        }
    } else if (GameMode::isSingleMode()) {
        if (gameRunData->p1Wins < 2 && gameRunData->p2Wins < 2) {
            startNextRound();
            return;
        }
    }
    fightFinish();
}

void GameCtrl::startNextRound() {
    buildNextRound(GameMode::isTeamMode());
    gameRunData->lastWinner = nullptr;
}

bool GameCtrl::teamGoesOn() {
    const auto& run = gameRunData;
    const auto& p1 = run->p1FighterGroup;
    const auto& p2 = run->p2FighterGroup;
    if (run->isDrawGame) {
        const bool next1 = p1->getNextFighter() != nullptr;
        const bool next2 = p2->getNextFighter() != nullptr;
        // Neither side has another fighter: the same pair fights the round again.
        if (!next1 && !next2) return true;
        if (next1 != next2) {
            run->lastWinnerTeam = _teamMap->getTeam(next1 ? 1 : 2);
            return false;
        }
        nextFighterIn(p1, 1);
        nextFighterIn(p2, 2);
        return true;
    }
    const int winnerId = run->lastWinnerTeam ? run->lastWinnerTeam->id : 0;
    const auto& loserGroup = winnerId == 1 ? p2 : p1;
    if (!loserGroup->getNextFighter()) return false;
    nextFighterIn(loserGroup, winnerId == 1 ? 2 : 1);
    return true;
}

void GameCtrl::nextFighterIn(const GameRunFighterGroupPtr& group, int side) {
    auto next = group->getNextFighter();
    if (!next) return;
    const auto& run = gameRunData;
    if (run->lastLoserData && next->data && run->lastLoserData->comicType == next->data->comicType)
        next->qi = std::min(run->lastLoserQi + 100.0, FighterMain::qiMax);
    if (group->currentFighter) removeGameSprite(group->currentFighter, false);
    group->removeCurrentFighter();
    group->currentFighter = next;
    addFighter(side, next);
}

void GameCtrl::buildNextRound(bool teamForm) {
    const auto& run = gameRunData;
    const auto& p1 = run->p1FighterGroup;
    const auto& p2 = run->p2FighterGroup;
    // Whatever screen the last round left open, the new one starts with the fight running,
    // and a bullet still flying ends with the round it was fired in.
    EffectCtrl::I()->endAllScreens();
    if (gameState)
        for (const auto& sp : std::vector<GameSpritePtr>(gameState->getGameSprites()))
            if (std::dynamic_pointer_cast<Bullet>(sp)) removeGameSprite(sp);
    if (gameState) gameState->resetFight(p1, p2);
    newIntro();
    // The round's clock starts from nothing too: a LAN guest's round runs on until the
    // host's word comes, so the ticks a round leaves over differ between the two devices.
    _renderTimeFrame = 0;
    if (teamForm) {
        // The winner keeps the HP it ended its round with, bonus included.
        if (run->lastWinner) run->lastWinner->hp = run->lastWinnerHp;
        int introTeamId = -1;
        if (run->lastWinnerTeam) introTeamId = run->lastWinnerTeam->id == 1 ? 2 : 1;
        _startCtrl->start1v1(p1->currentFighter, p2->currentFighter, introTeamId);
    } else {
        _startCtrl->startNextRound();
    }
    run->isDrawGame = false;
    GameEvent::dispatchEvent(GameEvent::ROUND_START);
}

void GameCtrl::fightFinish() {
    fightFinished = true;
    const auto& run = gameRunData;
    if (GameMode::isAcrade()) {
        // A survivor draw has no winner team and counts as a defeat.
        if (run->lastWinnerTeam && run->lastWinnerTeam->id == 1) {
            if (MessionModel::I()->missionAllComplete()) {
                MainGame::I()->goCongratulations();
                return;
            }
            const auto& fighter = run->p1FighterGroup->currentFighter;
            GameData::I()->winnerId = fighter && fighter->data ? fighter->data->id : "";
            MainGame::I()->goWinner();
            return;
        }
        run->continueLoser = run->p1FighterGroup->currentFighter;
        MainGame::I()->goContinue();
        return;
    }
    GameEvent::dispatchEvent(GameEvent::GAME_END);
    MainGame::I()->goSelect();
}

void GameCtrl::startTraining(const std::vector<FighterMainPtr>& fighters) {
    _trainingCtrl = rt::make<TrainingCtrler>();
    _trainingCtrl->initlize(fighters);
}

void GameCtrl::renderTraining() {
    if (_trainingCtrl) _trainingCtrl->render();
}

void GameCtrl::initFighterEvents() {
    if (_fighterEventCtrl) _fighterEventCtrl->destory();
    _fighterEventCtrl = rt::make<FighterEventCtrl>();
    _fighterEventCtrl->initlize();
}

void GameCtrl::destoryRoundCtrls() {
    if (auto events = std::exchange(_fighterEventCtrl, nullptr)) events->destory();
    if (auto training = std::exchange(_trainingCtrl, nullptr)) training->destory();
    if (auto intro = std::exchange(_startCtrl, nullptr)) intro->destory();
    if (auto end = std::exchange(_endCtrl, nullptr)) end->destory();
}

}  // namespace qarn
