/*
 * Draws a counter level, or the cancel sign for level 0, and removes itself two frames before its
 * timeline ends.
 */
#include "NumberDisplay.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

NumberDisplay::NumberDisplay(int level, bool mirrored) : AttackClip(level > 0 ? 31 : 17) {
    const int gone = level > 0 ? 29 : 15;
    at(gone, attacker.removeSelf());
    if (level == 0) {
        art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = gone, .x = 0, .y = -170, .size = 60, .color = CinematicLook::ember});
        art.mark({.kind = Mark::Kind::Slash, .from = 2, .to = gone, .x = 0, .y = -170, .size = 70, .angle = 45, .color = 0xFFFFFF});
        return;
    }
    const double step = mirrored ? -26 : 26;
    // The row is centred on x 0: level 3 gives -26, 0 and 26, level 2 gives -13 and 13. Mirrored,
    // the same places fill from right to left.
    for (int i = 0; i < level; ++i)
        art.mark({.kind = Mark::Kind::Orb, .from = 2, .to = gone, .x = (i - (level - 1) / 2.0) * step, .y = -170, .size = 20,
                  .color = CinematicLook::cyan});
}

}  // namespace cinematicFighter
