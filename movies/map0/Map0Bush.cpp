#include "Map0Bush.h"

namespace map0 {

Map0Bush::Map0Bush() : MovieClip(1) {
    auto& g = graphics;
    // One fill per ellipse: overlapping parts of one fill would cancel out.
    const double dark[][4] = {{-70, -46, 90, 52}, {-20, -62, 84, 68}, {40, -40, 74, 46}};
    const double light[][4] = {{-44, -40, 40, 22}, {8, -54, 44, 26}};
    for (auto& e : dark) {
        g.beginFill(0x173A1F);
        g.drawEllipse(e[0], e[1], e[2], e[3]);
        g.endFill();
    }
    for (auto& e : light) {
        g.beginFill(0x24502B);
        g.drawEllipse(e[0], e[1], e[2], e[3]);
        g.endFill();
    }
}

}  // namespace map0
