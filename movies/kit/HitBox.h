#pragma once
// An invisible rectangle from (0, 0) to (w, h): the area of a hit, checker or range box.
// It has bounds for the engine's hit test and draws nothing.
#include "rt/Shape.h"

namespace kit {

class HitBox : public rt::Shape {
public:
    RT_CLASS("kit::HitBox")
    HitBox(double w, double h);
};

}  // namespace kit
