#include "HitBox.h"

namespace kit {

HitBox::HitBox(double w, double h) : HitBox(rt::Rectangle{0, 0, w, h}) {}

HitBox::HitBox(const rt::Rectangle& area) { cover(area); }

// Clears first because drawn shapes add up: without it the bounds would span the old area and the
// new one.
void HitBox::cover(const rt::Rectangle& area) {
    graphics.clear();
    graphics.beginFill(0xFF0000, 0);
    graphics.drawRect(area.x, area.y, area.width, area.height);
    graphics.endFill();
}

}  // namespace kit
