#pragma once
// The staff fighter's movie: its root, its character clip, the clone and staff clips it
// launches, and the four super-move faces `bsface0` to `bsface3`. It has no voices.
#include "ContentMovie.h"

namespace staffFighter {

struct StaffFighterMovie : kit::ContentMovie {
    StaffFighterMovie();
};

}  // namespace staffFighter
