/*
 * Plays one of three veiled cut-ins, whose ring fills frames 2 to 96 and whose blast starts at 97,
 * the frame of the end label.
 */
#include "CutIn.h"

#include "ShieldLook.h"

namespace shieldFighter {

using kit::Mark;
using L = ShieldLook;

CutIn::CutIn(int which) : OverlayClip({.frames = 107, .loopAt = 96, .veil = 0x140806}) {
    labels({{30, "loop"}, {97, endLabel(which)}});
    const uint32_t colors[] = {L::bronzeColor, L::crimsonColor, L::earthColor};
    // The number must be 1 to 3: 3 picks index 2, while 0 would index before the array.
    const uint32_t color = colors[(which - 1) % 3];
    art.actor(L::figure(), {{2, L::brace()}, {30, which == 2 ? L::gather() : L::overhead()}}, 2, 1 << 30,
              {.x = 400, .y = 520, .scale = 3.2});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 96, .x = 400, .y = 300, .size = 300, .color = color});
    art.mark({.kind = Mark::Kind::Blast, .from = 97, .to = 107, .x = 400, .y = 300, .size = 420, .color = color});
}

}  // namespace shieldFighter
