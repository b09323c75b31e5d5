#include "ctrl/game_ctrls/GameStartCtrl.h"

#include <utility>

#include "state/GameState.h"

namespace qarn {

GameStartCtrl::GameStartCtrl(std::shared_ptr<GameState> state) : state_(std::move(state)) {}

void GameStartCtrl::start1v1(const FighterMainPtr&, const FighterMainPtr&, int) {}

void GameStartCtrl::startNextRound() {}

bool GameStartCtrl::render() { return true; }

void GameStartCtrl::skip() {}

void GameStartCtrl::destory() { state_.reset(); }

}  // namespace qarn
