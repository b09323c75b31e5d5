#pragma once
// Small display fixtures shared by the tests.
#include "rt/Shape.h"

namespace testsupport {

// A red shape drawn from (0, 0) to (w, h) in its own space: a body, hit or range box.
inline rt::DisplayObjectPtr box(double w, double h) {
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(0xFF0000);
    s->graphics.drawRect(0, 0, w, h);
    s->graphics.endFill();
    return s;
}

}  // namespace testsupport
