/*
 * Strokes a cross 12 wide and high, centred on the shape's own position.
 */
#include "Map0Marker.h"

namespace map0 {

Map0Marker::Map0Marker() {
    graphics.lineStyle(1, 0xFF00FF);
    graphics.moveTo(-6, 0);
    graphics.lineTo(6, 0);
    graphics.moveTo(0, -6);
    graphics.lineTo(0, 6);
}

}  // namespace map0
