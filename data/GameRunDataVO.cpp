/*
 * Moves the run state from fight to fight and round to round, and exposes it by name. The
 * configured round time enters only in reset(), which stores it in gameTimeMax; nextRound()
 * refills the clock from that copy, so reset() has to come first.
 */
#include "data/GameRunDataVO.h"

#include "data/GameData.h"

namespace qarn {

// Sides are told apart by team id: a fighter of team 2 gets p2Wins, and a null fighter or an id
// other than 1 and 2 gets 0.
int GameRunDataVO::getWins(const FighterMainPtr& f) const {
    auto team = f ? f->team() : nullptr;
    if (!team) return 0;
    if (team->id == 1) return p1Wins;
    if (team->id == 2) return p2Wins;
    return 0;
}

void GameRunDataVO::reset() {
    p1Wins = 0;
    p2Wins = 0;
    round = 1;
    lastWinnerTeam = nullptr;
    lastWinner = nullptr;
    lastLoserData = nullptr;
    continueLoser = nullptr;
    lastLoserQi = 0;
    isTimerOver = false;
    isDrawGame = false;
    // Set before gameTime, which copies it.
    gameTimeMax = GameData::I()->config->fightTime;
    gameTime = gameTimeMax;
}

// Only references are dropped here; wins, round, clock and flags keep their values until reset().
void GameRunDataVO::clear() {
    map = nullptr;
    lastWinnerTeam = nullptr;
    lastWinner = nullptr;
    lastLoserData = nullptr;
    continueLoser = nullptr;
}

void GameRunDataVO::nextRound() {
    ++round;
    gameTime = gameTimeMax;
    isTimerOver = false;
}

void GameRunDataVO::setAllowLoseHP(bool v) {
    for (const auto& group : {p1FighterGroup, p2FighterGroup})
        if (group->currentFighter) group->currentFighter->isAllowLoseHP = v;
}

std::vector<lumo::RecordField> GameRunDataVO::recordFields() {
    using lumo::RecordField;
    // The entries point into this object, and the two getters capture it, so the list must not
    // outlive it.
    return {
        {"p1Wins", &p1Wins},
        {"p2Wins", &p2Wins},
        RecordField::object("lastWinnerTeam", &lastWinnerTeam),
        RecordField::object("continueLoser", &continueLoser),
        RecordField::object("lastWinner", &lastWinner),
        RecordField::object("lastLoserData", &lastLoserData),
        {"lastWinnerHp", &lastWinnerHp},
        {"lastLoserQi", &lastLoserQi},
        {"round", &round},
        {"gameTime", &gameTime},
        {"gameTimeMax", &gameTimeMax},
        {"isTimerOver", &isTimerOver},
        {"isDrawGame", &isDrawGame},
        RecordField::constant("p1FighterGroup", [this] { return rt::Value(p1FighterGroup); }),
        RecordField::constant("p2FighterGroup", [this] { return rt::Value(p2FighterGroup); }),
    };
}

}  // namespace qarn
