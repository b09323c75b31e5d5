/*
 * Strikes where the opponent stands and reports a hurting hit through a number on the owner's
 * root.
 */
#include "CutEffectClip.h"

#include "GuardCrushLook.h"

namespace guardCrushFighter {

using K = kit::Mark::Kind;
using L = GuardCrushLook;

CutEffectClip::CutEffectClip() : AttackClip(frames) {
    at(1, registerSelf(), attacker.setCrossMap(false), attacker.moveToTarget(0, -40));
    // The checks trail the box by one frame, so a hit on its last frame, 4, can still be seen on
    // 5.
    during(3, 5, kit::when(attacker.justHit("sj"), dz.set(1)));
    lay({.frames = frames,
         .boxes = {{"sj", 2, 4, {-80, -70, 160, 140}}},
         .marks = {{.kind = K::Slash, .from = 2, .to = 9, .size = 170, .angle = -35, .color = L::crimson},
                   {.kind = K::Slash, .from = 3, .to = 10, .size = 150, .angle = 35, .color = L::ember}}});
}

}  // namespace guardCrushFighter
