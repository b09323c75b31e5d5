/*
 * Draws the post, then the board over its top end, then a disc and two bars on the board.
 */
#include "Map0Sign.h"

namespace map0 {

Map0Sign::Map0Sign() {
    auto& g = graphics;
    g.beginFill(0x5A3D24);
    g.drawRect(-4, -70, 8, 70);
    g.endFill();
    g.beginFill(0xE9DDBE);
    g.drawRoundRect(-40, -110, 80, 44, 10, 10);
    g.endFill();
    g.beginFill(0x2A6FB0);
    g.drawCircle(-16, -88, 12);
    g.endFill();
    g.beginFill(0xC8402E);
    g.drawRect(2, -96, 28, 6);
    g.drawRect(2, -84, 20, 6);
    g.endFill();
}

}  // namespace map0
