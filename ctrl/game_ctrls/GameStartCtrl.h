#pragma once
// The intro sequence of a round: the introductions of both fighters and the HUD's start
// clip. The fight controller steps it once per frame in which the game logic runs.
#include <memory>

#include "fighter/FighterMain.h"
#include "rt/Object.h"

namespace qarn {

class GameState;

class GameStartCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::GameStartCtrl")

    explicit GameStartCtrl(std::shared_ptr<GameState> state);

    // The full intro; introTeamId -1 introduces both sides.
    void start1v1(const FighterMainPtr& p1, const FighterMainPtr& p2, int introTeamId = -1);
    // The short intro of a further single-bout round.
    void startNextRound();
    // True when the intro is over.
    bool render();
    void skip();
    void destory();

private:
    std::shared_ptr<GameState> state_;
};

}  // namespace qarn
