/*
 * Places one half-transparent rectangle at the ledge's layout position and width; its top edge
 * lies on kLedgeY, the standing line.
 */
#include "Map0Floor.h"

#include "Map0Layout.h"
#include "rt/Shape.h"

namespace map0 {

namespace {

std::shared_ptr<rt::Shape> ledgeSpan() {
    auto s = std::make_shared<rt::Shape>();
    s->graphics.beginFill(0xFF00FF, 0.5);
    s->graphics.drawRect(0, 0, kLedgeWidth, 8);
    s->graphics.endFill();
    return s;
}

}  // namespace

Map0Floor::Map0Floor() : MovieClip(1) { place(1, 1, "ledge", [] { return ledgeSpan(); }).at(kLedgeX, kLedgeY); }

}  // namespace map0
