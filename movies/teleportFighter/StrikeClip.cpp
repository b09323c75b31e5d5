#include "StrikeClip.h"

#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

StrikeClip::StrikeClip() : AttackClip(73) {
    at(1, attacker.setCrossMap(true), trail(255, 50, 0));
    at(71, endTrail());
    hitBox("kibs1", 16, 19, {0, -160, 340, 160});
    hitBox("kibs2", 36, 39, {0, -160, 340, 160});
    // A cut at each blink, criss-crossing the space the fighter jumps about in.
    for (int f = 16, i = 0; f <= 56; f += 5, ++i)
        art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f + 3, .x = 80.0 + 40 * (i % 5), .y = -60.0 - 25 * (i % 3), .size = 80,
                  .angle = i % 2 ? 40.0 : -35.0, .color = L::warpColor});
}

}  // namespace teleportFighter
