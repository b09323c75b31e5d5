#pragma once
// The art of the teleport fighter's moves, one MoveArt a move of its character clip: key
// poses from TeleportLook, the hit boxes struck from the pose (each attack id of the clip
// once) and the marks, each counted from the move's first frame.
#include "CharacterClip.h"

namespace teleportFighter {

struct TeleportMoves {
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt crouch();
    static kit::MoveArt tuck();
    static kit::MoveArt fall();
    static kit::MoveArt guard();
    static kit::MoveArt hurt();
    static kit::MoveArt lying();
    static kit::MoveArt landing();
    static kit::MoveArt airAttack();
    static kit::MoveArt airThrow();
    static kit::MoveArt chainBlink();
    static kit::MoveArt cut1();
    static kit::MoveArt cut2();
    static kit::MoveArt cut3();
    static kit::MoveArt cut4();
    static kit::MoveArt blink();
    static kit::MoveArt leapCut();
    static kit::MoveArt dashSlash();
    static kit::MoveArt teleportSlash();
    static kit::MoveArt skillThrow();
    static kit::MoveArt risingThrow();
    static kit::MoveArt counterStance();
    static kit::MoveArt counterTrigger();
    static kit::MoveArt counterStrike();
    static kit::MoveArt cloneGrab();
    static kit::MoveArt throw1();
    static kit::MoveArt throw2();
    static kit::MoveArt superRun();
    static kit::MoveArt superStrike();
    static kit::MoveArt secondStage();
    static kit::MoveArt airSuper();
    static kit::MoveArt risingDash();
    static kit::MoveArt risingStages();
    static kit::MoveArt ultimate();
    static kit::MoveArt finisher();
    static kit::MoveArt seal();
    static kit::MoveArt sealTaken();
    static kit::MoveArt sealMissed();
    static kit::MoveArt intro();
    static kit::MoveArt getUp();
    static kit::MoveArt rollUp();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace teleportFighter
