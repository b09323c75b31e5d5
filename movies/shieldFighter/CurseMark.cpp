/*
 * Draws a crimson ring with a smaller shadow at the same centre, both lasting all 40 frames so the
 * seal never blinks.
 */
#include "CurseMark.h"

#include "ShieldLook.h"

namespace shieldFighter {

using kit::Mark;

CurseMark::CurseMark() : DrawnClip(40) {
    art.mark({.kind = Mark::Kind::Ring, .from = 1, .to = 40, .x = 400, .y = 110, .size = 60, .color = ShieldLook::crimsonColor});
    art.mark({.kind = Mark::Kind::Shadow, .from = 1, .to = 40, .x = 400, .y = 110, .size = 36, .color = ShieldLook::crimsonColor});
}

}  // namespace shieldFighter
