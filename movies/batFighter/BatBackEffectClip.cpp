/*
 * Sets up a smoke effect whose drawing spans frames 2 to 13, between the placing step and the
 * removal at 14.
 */
#include "BatBackEffectClip.h"

#include "BatCompanionLook.h"

namespace batFighter {

using kit::Mark;

BatBackEffectClip::BatBackEffectClip() : AttackClip(16) {
    at(1, attacker.setCrossMap(true), toBack());
    at(14, attacker.removeSelf());
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 13, .x = 0, .y = -40, .size = 110, .color = BatCompanionLook::night});
}

}  // namespace batFighter
