#pragma once
// The art of the plain fighter's moves, one MoveArt a move of its character clip: key
// poses from PlainLook, the thirty hit boxes (each attack id once, struck from the pose)
// and the sparks, each counted from the move's first frame.
#include "CharacterClip.h"

namespace plainFighter {

struct PlainMoves {
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt guard();
    static kit::MoveArt guardEnd();
    static kit::MoveArt jumpStart();
    static kit::MoveArt jump();
    static kit::MoveArt jumpPeak();
    static kit::MoveArt fall();
    static kit::MoveArt landing();
    static kit::MoveArt airKick();
    static kit::MoveArt airRush();
    static kit::MoveArt airMiss();
    static kit::MoveArt airStomp();
    static kit::MoveArt airKnee();
    static kit::MoveArt jab();
    static kit::MoveArt cross();
    static kit::MoveArt getUp();
    static kit::MoveArt kick();
    static kit::MoveArt uppercut();
    static kit::MoveArt palmStrike();
    static kit::MoveArt palmFlurry();
    static kit::MoveArt feint();
    static kit::MoveArt backSpin();
    static kit::MoveArt surge();
    static kit::MoveArt risingPalm();
    static kit::MoveArt heavyPalm();
    static kit::MoveArt snapKick();
    static kit::MoveArt super();
    static kit::MoveArt airSuper();
    static kit::MoveArt upSuper();
    static kit::MoveArt ultimate();
    static kit::MoveArt beHit();
    static kit::MoveArt knockFlight();
    static kit::MoveArt knockFall();
    static kit::MoveArt knockBounce();
    static kit::MoveArt knockLie();
    static kit::MoveArt intro();
    static kit::MoveArt backThrow();
    static kit::MoveArt throwOver();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace plainFighter
