/*
 * Keeps one pole up for all twelve frames and swaps the cloth under it by name: pose 0 for frames
 * 1 to 6, pose 1 for 7 to 12.
 */
#include "Map0Flag.h"

#include "Map0FlagCloth.h"
#include "rt/Shape.h"

namespace map0 {

Map0Flag::Map0Flag() : MovieClip(12) {
    place(1, 12, "pole", [] {
        auto s = std::make_shared<rt::Shape>();
        s->graphics.beginFill(0x3A2A1C);
        s->graphics.drawRect(-2, -86, 4, 86);
        s->graphics.endFill();
        return s;
    });
    place(1, 6, "cloth", [] { return std::make_shared<Map0FlagCloth>(0); });
    place(7, 12, "cloth", [] { return std::make_shared<Map0FlagCloth>(1); });
}

}  // namespace map0
