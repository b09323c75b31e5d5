#pragma once
// The portal sign: a board on a post. The engine hides it unless the portal logo is on.
#include "rt/Shape.h"

namespace map0 {

struct Map0Sign : rt::Shape {
    RT_CLASS("qarn.map.map0::Map0Sign")
    Map0Sign();
};

}  // namespace map0
