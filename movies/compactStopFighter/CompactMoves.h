#pragma once
// The art of the compact time-stop fighter's moves, one MoveArt a move of its character
// clip: key poses from CompactLook, the hit boxes (each struck from the pose) and the
// effect marks, each counted from the move's first frame.
#include "CharacterClip.h"

namespace compactStopFighter {

struct CompactMoves {
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt guard();
    static kit::MoveArt crouch();
    static kit::MoveArt air();
    static kit::MoveArt blink();
    static kit::MoveArt landing();
    static kit::MoveArt airRush();
    static kit::MoveArt dive();
    static kit::MoveArt jab();
    static kit::MoveArt drift();
    static kit::MoveArt snap();
    static kit::MoveArt palms();
    static kit::MoveArt rush();
    static kit::MoveArt rising();
    static kit::MoveArt shot();
    static kit::MoveArt throwOver();
    static kit::MoveArt timeStop();
    static kit::MoveArt backThrow();
    static kit::MoveArt leadIn();
    static kit::MoveArt windUp();
    static kit::MoveArt super();
    static kit::MoveArt carry();
    static kit::MoveArt ultimate();
    static kit::MoveArt hurt();
    static kit::MoveArt lying();
    static kit::MoveArt getUp();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace compactStopFighter
