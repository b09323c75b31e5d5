#pragma once
// The round-end sequence: the HUD's end display, the winner's pose and the covering
// transition, or the draw display. The fight controller steps it once per frame in which
// the game logic runs.
#include "fighter/FighterMain.h"
#include "rt/Object.h"

namespace qarn {

class GameEndCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::GameEndCtrl")

    void initlize(const FighterMainPtr& winner, const FighterMainPtr& loser);
    void drawGame();
    // True when the sequence is over.
    bool render();
    void skip();
    void destory();

private:
    FighterMainPtr winner_;
    FighterMainPtr loser_;
};

}  // namespace qarn
