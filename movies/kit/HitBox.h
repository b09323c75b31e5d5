#pragma once
// An invisible rectangle: the area of a hit, checker or range box, from (0, 0) to (w, h)
// or covering a given rectangle of its own space. It has bounds for the engine's hit test
// and draws nothing.
#include "rt/Rectangle.h"
#include "rt/Shape.h"

namespace kit {

class HitBox : public rt::Shape {
public:
    RT_CLASS("kit::HitBox")
    HitBox(double w, double h);
    explicit HitBox(const rt::Rectangle& area);
    // Covers `area` instead (a body box following the pose).
    void cover(const rt::Rectangle& area);
};

}  // namespace kit
