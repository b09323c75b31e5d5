/*
 * Sets up a floor crack with two endings, chosen by whether the floor is touched before frame 2.
 */
#include "GroundCrack.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

GroundCrack::GroundCrack() : AttackClip(78) {
    label(3, "uah");
    label(64, "end");
    at(1, toBack(), attacker.setCrossMap(true), attacker.setTouchFloor("uah"));
    // This jump skips 3 to 63, so those frames play only through "uah".
    at(2, attacker.gotoAndPlay("end"));
    at({3, 63}, toBack());
    art.mark({.kind = Mark::Kind::Crack, .from = 3, .to = 63, .x = 0, .y = 0, .size = 150, .color = 0x3A2A50});
    art.mark({.kind = Mark::Kind::Smoke, .from = 64, .to = 76, .x = 0, .y = -10, .size = 70, .color = 0x8A8090});
}

}  // namespace cinematicFighter
