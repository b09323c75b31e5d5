/*
 * Draws a 16-frame burst centred on its own origin and scales every mark and the hit box from
 * `size`, so one number changes both look and reach.
 */
#include "BoneBurstClip.h"

#include "DodgeLook.h"

namespace dodgeFighter {

using kit::Mark;

BoneBurstClip::BoneBurstClip(const std::string& hitId, uint32_t color, double size) : AttackClip(16) {
    art.underMark({.kind = Mark::Kind::Blast, .from = 2, .to = 12, .x = 0, .y = 0, .size = size, .color = color});
    // The three slashes start a frame apart, at 3, 4 and 5, and are turned to 40, 140 and 240
    // degrees.
    for (int i = 0; i < 3; ++i)
        art.mark({.kind = Mark::Kind::Slash, .from = 3 + i, .to = 9 + i, .x = 0, .y = 0, .size = size * 0.8,
                  .angle = 40.0 + 100 * i, .color = DodgeLook::boneColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 6, .to = 15, .x = 0, .y = size * 0.4, .size = size * 1.2, .color = color});
    // At the default size of 60 the box runs from -42 to 42 both ways; id `tk` names it `tkatm`.
    hitBox(hitId + "atm", 4, 10, {-size * 0.7, -size * 0.7, size * 1.4, size * 1.4});
}

}  // namespace dodgeFighter
