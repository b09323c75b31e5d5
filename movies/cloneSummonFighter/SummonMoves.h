#pragma once
// The art of the first form's moves, one MoveArt a move of its character clip: key poses
// from SummonLook, the hit boxes of the form's own ids struck from the pose, and the
// leaves, roots and sparks of his conjuring, each counted from the move's first frame.
#include "CharacterClip.h"

namespace cloneSummonFighter {

struct SummonMoves {
    static kit::MoveArt stand();
    static kit::MoveArt guard();
    static kit::MoveArt crouch();
    static kit::MoveArt jump();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt backStep();
    static kit::MoveArt airDash();
    static kit::MoveArt heldCut();
    static kit::MoveArt hop();
    static kit::MoveArt dive();
    static kit::MoveArt cut1();
    static kit::MoveArt cut2();
    static kit::MoveArt cut3();
    static kit::MoveArt cut4();
    static kit::MoveArt counter();
    static kit::MoveArt summon();
    static kit::MoveArt barrier();
    static kit::MoveArt wallPush();
    static kit::MoveArt rush();
    static kit::MoveArt dragon();
    static kit::MoveArt followUp();
    static kit::MoveArt gates();
    static kit::MoveArt throw1();
    static kit::MoveArt throw2();
    static kit::MoveArt super();
    static kit::MoveArt drop();
    static kit::MoveArt upSuper();
    static kit::MoveArt enhancedSuper();
    static kit::MoveArt enhancedUpSuper();
    static kit::MoveArt counterUp();
    static kit::MoveArt counterSuper();
    static kit::MoveArt ultimate();
    static kit::MoveArt intro();
    static kit::MoveArt landing();
    static kit::MoveArt getUp();
    static kit::MoveArt hurt();
    static kit::MoveArt knockFlight();
    static kit::MoveArt knockFall();
    static kit::MoveArt knockBounce();
    static kit::MoveArt knockLie();
    static kit::MoveArt transform();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace cloneSummonFighter
