#pragma once
// The stage root: the background "bg", the layers "map", "front_fix" and "front", the
// markers "line_left", "line_right", "line_bottom", "line_player_bottom", "p1", "p2" and
// the platform container "floor".
#include "rt/MovieClip.h"

namespace map0 {

struct Map0Root : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0Root")
    Map0Root();
};

}  // namespace map0
