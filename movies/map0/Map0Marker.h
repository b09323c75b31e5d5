#pragma once
// A marker of the stage root (a limit, a line or a start point): only its position counts.
// It draws a small cross so that the root can be looked at while authoring.
#include "rt/Shape.h"

namespace map0 {

struct Map0Marker : rt::Shape {
    RT_CLASS("qarn.map.map0::Map0Marker")
    Map0Marker();
};

}  // namespace map0
