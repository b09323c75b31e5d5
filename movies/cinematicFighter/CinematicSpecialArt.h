#pragma once
// The art of the cinematic fighter's specials, throws and supers: one MoveArt a move of
// its character clip, counted from the move's first frame, with the hit boxes of the root
// table that each move strikes (the counter's "zh2", the rush's "zh3", the flurry's
// "zh31" to "zh35", the air hold's "zh38" and "zh24", the throws' "sh1" ... "sh21", the
// reflection's "reflect", the supers' "bs", "bs2", "bs3", "kbs", "sbs" and "sbs2").
#include "CharacterClip.h"

namespace cinematicFighter {

struct CinematicSpecialArt {
    static kit::MoveArt groundBlast();
    static kit::MoveArt counterStance();
    static kit::MoveArt counterStrike();
    static kit::MoveArt counterFollowUp();
    static kit::MoveArt rush();
    static kit::MoveArt flurry();
    static kit::MoveArt airDive();
    static kit::MoveArt airHold();
    static kit::MoveArt throwA();
    static kit::MoveArt throwB();
    static kit::MoveArt reflection();
    static kit::MoveArt groundSuper();
    static kit::MoveArt superCarry();
    static kit::MoveArt superFinish();
    static kit::MoveArt airSuper();
    static kit::MoveArt airSuperDive();
    static kit::MoveArt airSuperLanding();
    static kit::MoveArt taunt();
    static kit::MoveArt tauntCounter();
};

}  // namespace cinematicFighter
