/*
 * Draws one slash with shards over a hit box centred on the origin; the angle turns only the drawn
 * slash, so both cuts cover the same area.
 */
#include "ShadowStrikeClip.h"

#include "StaffLook.h"

namespace staffFighter {

using kit::Mark;
using L = StaffLook;

ShadowStrikeClip::ShadowStrikeClip(const std::string& hitId, double angle) : AttackClip(16) {
    art.mark({.kind = Mark::Kind::Slash, .from = 2, .to = 12, .x = 0, .y = -70, .size = 160, .angle = angle, .color = L::inkColor});
    art.mark({.kind = Mark::Kind::Shards, .from = 4, .to = 14, .x = 0, .y = -70, .size = 90, .color = L::jadeColor});
    hitBox(hitId, 2, 5, {-80, -150, 160, 150});
}

}  // namespace staffFighter
