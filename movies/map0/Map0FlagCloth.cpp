/*
 * Draws the pennant as two curves meeting at the tip; pose 1 pulls both control points 6 inward,
 * which narrows it.
 */
#include "Map0FlagCloth.h"

namespace map0 {

Map0FlagCloth::Map0FlagCloth(int pose) {
    const double sag = pose == 0 ? 0 : 6;
    graphics.beginFill(0xC8402E);
    graphics.moveTo(2, -84);
    graphics.curveTo(22, -84 + sag, 44, -72);
    graphics.curveTo(22, -60 - sag, 2, -58);
    graphics.endFill();
}

}  // namespace map0
