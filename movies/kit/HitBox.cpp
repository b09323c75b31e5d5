#include "HitBox.h"

namespace kit {

HitBox::HitBox(double w, double h) {
    graphics.beginFill(0xFF0000, 0);
    graphics.drawRect(0, 0, w, h);
    graphics.endFill();
}

}  // namespace kit
