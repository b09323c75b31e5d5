#include "data/GameRunDataVO.h"

namespace qarn {

int GameRunDataVO::getWins(const BaseGameSpritePtr& f) const {
    auto team = f ? f->team() : nullptr;
    if (!team) return 0;
    if (team->id == 1) return p1Wins;
    if (team->id == 2) return p2Wins;
    return 0;
}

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

}  // namespace qarn
