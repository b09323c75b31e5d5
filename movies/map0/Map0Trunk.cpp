/*
 * Draws a trunk 520 tall, 62 wide at the foot and 44 at the top, with a lighter stripe.
 */
#include "Map0Trunk.h"

namespace map0 {

Map0Trunk::Map0Trunk() : MovieClip(1) {
    auto& g = graphics;
    g.beginFill(0x2A1D13);
    g.moveTo(-22, 0);
    g.curveTo(-8, -200, -14, -520);
    g.lineTo(30, -520);
    g.curveTo(22, -200, 40, 0);
    g.endFill();
    g.beginFill(0x3B2A1C);
    g.drawRect(-4, -420, 6, 300);
    g.endFill();
}

}  // namespace map0
