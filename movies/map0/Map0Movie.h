#pragma once
// The first stage movie: only its root is a symbol; the rest is built by the root's
// timeline.
#include "rt/Movie.h"

namespace map0 {

struct Map0Movie : rt::Movie {
    RT_CLASS("qarn.map.map0::Map0Movie")
    Map0Movie();
};

}  // namespace map0
