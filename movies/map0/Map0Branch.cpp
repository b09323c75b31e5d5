#include "Map0Branch.h"

namespace map0 {

Map0Branch::Map0Branch() : MovieClip(1) {
    auto& g = graphics;
    g.lineStyle(9, 0x2B1E14);
    g.moveTo(0, -10);
    g.curveTo(120, -40, 250, 10);
    g.lineStyle(5, 0x2B1E14);
    g.moveTo(120, -26);
    g.curveTo(160, 10, 150, 50);
    g.lineStyle();
    // One fill per leaf: overlapping parts of one fill would cancel out.
    const double leaves[][2] = {{30, -30}, {80, -44}, {140, -30}, {200, -12}, {245, 4}, {150, 44}, {110, -8}};
    for (auto& l : leaves) {
        g.beginFill(0x143018);
        g.drawEllipse(l[0] - 22, l[1] - 12, 44, 24);
        g.endFill();
    }
}

}  // namespace map0
