#pragma once
// The art of the English-label fighter's moves, one MoveArt a move of its character clip,
// counted from the move's first frame: key poses from EnglishLook, the hit boxes struck
// from the front blade or the front foot, and the violet and pink marks. A blow is a
// wind-up, its strike poses held over each hit box's span and the way back to the stance;
// `held`, `blow`, `airBlow`, `charge` and `sequence` come from its blow look.
#include "BlowSet.h"
#include "CharacterClip.h"
#include "StrikeSet.h"

namespace englishLabelFighter {

struct EnglishMoves : kit::BlowMoves<EnglishMoves> {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;
    // Blade sparks, violet shadow in the air and round a gathering.
    static kit::BlowLook blowLook();

    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt run();
    static kit::MoveArt dash();
    static kit::MoveArt guard();
    static kit::MoveArt hurt();
    static kit::MoveArt lying();
    static kit::MoveArt rise();
    static kit::MoveArt jump();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace englishLabelFighter
