/*
 * Hangs the branch from the left edge and stands the trunk 36 inside the right one.
 */
#include "Map0FrontFix.h"

#include "Map0Branch.h"
#include "Map0Layout.h"
#include "Map0Trunk.h"

namespace map0 {

Map0FrontFix::Map0FrontFix() : MovieClip(1) {
    place<Map0Branch>(1, 1, "branch").at(0, 140);
    place<Map0Trunk>(1, 1, "trunk").at(kWidth - 36, kBottom);
}

}  // namespace map0
