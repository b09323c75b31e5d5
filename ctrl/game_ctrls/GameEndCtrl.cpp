#include "ctrl/game_ctrls/GameEndCtrl.h"

namespace qarn {

void GameEndCtrl::initlize(const FighterMainPtr& winner, const FighterMainPtr& loser) {
    winner_ = winner;
    loser_ = loser;
}

void GameEndCtrl::drawGame() {}

bool GameEndCtrl::render() { return true; }

void GameEndCtrl::skip() {}

void GameEndCtrl::destory() {
    winner_.reset();
    loser_.reset();
}

}  // namespace qarn
