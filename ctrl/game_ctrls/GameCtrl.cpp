#include "ctrl/game_ctrls/GameCtrl.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/GameConfig.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/FighterEventCtrl.h"
#include "ctrl/game_ctrls/GameEndCtrl.h"
#include "ctrl/game_ctrls/GameStartCtrl.h"
#include "ctrl/game_ctrls/TrainingCtrler.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "events/GameEvent.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "rt/Log.h"
#include "state/GameState.h"
#include "core/MainGame.h"

namespace qarn {

GameCtrl* GameCtrl::I() {
    static const std::shared_ptr<GameCtrl> instance = rt::make<GameCtrl>();
    return instance.get();
}

void GameCtrl::slow(double rate) {
    slowRate_ = rate;
    GameConfig::SPEED_PLUS = GameConfig::SPEED_PLUS_DEFAULT() / rate;
}

void GameCtrl::slowResume() {
    slowRate_ = 1;
    GameConfig::SPEED_PLUS = GameConfig::SPEED_PLUS_DEFAULT();
}

}  // namespace qarn

namespace qarn {

// ---- The fight's members the round flow works with ----

void GameCtrl::addGameSprite(int teamId, const GameSpritePtr& sp, int index) {
    if (!sp) return;
    if (gameState) {
        if (index == -1)
            gameState->addGameSprite(sp);
        else
            gameState->addGameSpriteAt(sp, index);
    }
    auto team = _teamMap->getTeam(teamId);
    if (!team) {
        rt::Log::trace(TEAM_IS_NULL);
        return;
    }
    sp->team(team);
    team->addChild(sp);
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(sp))
        fighter->targetTeams = _teamMap->getOtherTeams(teamId);
}

void GameCtrl::removeGameSprite(const GameSpritePtr& sp, bool dispose) {
    if (!sp) return;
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

void GameCtrl::addFighter(int side, const FighterMainPtr& fighter) {
    if (!fighter) return;
    auto keys = rt::make<FighterKeyCtrl>();
    keys->inputType = side == 1 ? "P1" : "P2";
    keys->classicMode = GameData::I()->config->keyInputMode == 1;
    fighter->initlize();
    fighter->setActionCtrl(keys);
    addGameSprite(side, fighter);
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
    if (f1->hp == f2->hp)
        drawGame();
    else if (f1->hp > f2->hp)
        gameEnd(f1, f2);
    else
        gameEnd(f2, f1);
}

void GameCtrl::renderRoundTime() {
    if (!actionEnable || isRoundSequenceRunning() || gameRunData->gameTimeMax == -1) return;
    // A clock second lasts 31 animation ticks.
    if (++_renderTimeFrame <= 30) return;
    _renderTimeFrame = 0;
    --gameRunData->gameTime;
    if (gameRunData->gameTime <= 0) timeOver();
}

void GameCtrl::startIntro() {
    _startCtrl = rt::make<GameStartCtrl>(gameState);
    actionEnable = false;
    _startCtrl->start1v1(gameRunData->p1FighterGroup->currentFighter, gameRunData->p2FighterGroup->currentFighter);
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
    return true;
}

void GameCtrl::renderEndCtrl() {
    if (!_endCtrl || !_endCtrl->render()) return;
    auto end = std::move(_endCtrl);
    _endCtrl = nullptr;
    end->destory();
    runNext();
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
    if (gameState) gameState->resetFight(p1, p2);
    _startCtrl = rt::make<GameStartCtrl>(gameState);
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
