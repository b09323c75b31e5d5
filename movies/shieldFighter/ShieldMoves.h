#pragma once
// The art of the shield fighter's moves, one MoveArt a move of its character clip,
// counted from the move's first frame: key poses from ShieldLook, the hit boxes of the
// spear's sweep, the shield or the front foot, and the bronze and crimson marks. A
// blow is a wind-up, its strike poses held over each hit box's span and the way back to
// the stance; `held`, `blow`, `airBlow`, `charge` and `sequence` come from its blow look.
#include "BlowSet.h"
#include "CharacterClip.h"
#include "StrikeSet.h"

namespace shieldFighter {

struct ShieldMoves : kit::BlowMoves<ShieldMoves> {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;
    // Crimson sparks over its blows, bronze light round a gathering.
    static kit::BlowLook blowLook();
    static kit::Strike shield(const char* id, int from, int to, double w = 80, double h = 90);
    // The spear's blow: the whole shaft's sweep, from just ahead of the hip out past the
    // tip's reach, so that it strikes an opponent pressed against the fighter as well as
    // one at the spear's length, whatever way the pose holds the spear (raised behind the
    // head for an overhead blow). `w` is the length the tip's own box would have.
    static kit::Strike spear(const char* id, int from, int to, double w = 90, double h = 60);

    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt run();
    static kit::MoveArt dash();
    static kit::MoveArt backStep();
    static kit::MoveArt guard();
    static kit::MoveArt hurt();
    static kit::MoveArt lying();
    static kit::MoveArt rise();
    static kit::MoveArt jump();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace shieldFighter
