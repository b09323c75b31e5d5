#pragma once
// The art of the energy-bar fighter's moves, one MoveArt a move of its character clip,
// counted from the move's first frame: key poses from EnergyLook, the hit boxes struck
// from a fist, a foot or both hands of the pose, the hold points the carries follow and
// the violet and stone marks. A blow is a wind-up, its strike pose held over each hit
// box's span and the way back to the stance; `held`, `blow`, `airBlow`, `charge` and
// `sequence` come from its blow look.
#include <vector>

#include "BlowSet.h"
#include "CharacterClip.h"
#include "StrikeSet.h"

namespace energyBarFighter {

struct EnergyMoves : kit::BlowMoves<EnergyMoves> {
    // The hit boxes of its strikes: fists, feet and both palms at its own sizes.
    static const kit::StrikeSet box;
    // Violet slashes and bursts by turns over its blows (from a crouch, in the air from a
    // tuck), a violet gathering that raises the rod with a burst at each strike.
    static kit::BlowLook blowLook();

    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    // A grab: reach, pull in, hold with both hands (`pull` its pulling span, `holdFrom` on).
    static kit::MoveArt grab(int length, std::vector<kit::Strike> strikes, int holdFrom);
    static kit::MoveArt guard();
    static kit::MoveArt hurt();
    static kit::MoveArt lying();
    static kit::MoveArt rise();
    static kit::MoveArt land();
    static kit::MoveArt jump();
    static kit::MoveArt intro(int length);
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace energyBarFighter
