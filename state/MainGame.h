#pragma once
// The engine's entry object and its screen operations: the fight's end moves on through
// them to the screen its mode asks for.
//
//   MainGame::I()->goSelect();
#include "rt/Object.h"

namespace qarn {

class MainGame : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn::MainGame")

    static MainGame* I();

    void goSelect();
    // The continue form of the continue / game-over screen.
    void goContinue();
    // The stage-won screen.
    void goWinner();
    // The all-stages-cleared screen.
    void goCongratulations();
};

}  // namespace qarn
