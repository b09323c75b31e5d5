/*
 * Draws a falling bolt, a ground crack and a gust over 30 frames, with one hit box timed to the
 * fall and a second to the sweep.
 */
#include "DescendingStaffClip.h"

#include "StaffLook.h"

namespace staffFighter {

using kit::Mark;
using L = StaffLook;

DescendingStaffClip::DescendingStaffClip() : AttackClip(30) {
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 12, .x = 40, .y = -220, .size = 18, .color = L::inkColor, .toX = 40,
              .toY = 0});
    art.mark({.kind = Mark::Kind::Crack, .from = 10, .to = 26, .x = 40, .y = 0, .size = 110, .color = L::inkColor});
    art.mark({.kind = Mark::Kind::Wind, .from = 14, .to = 24, .x = 60, .y = -30, .size = 120, .color = L::jadeColor});
    // Spans y = -220 to 0, the bolt's full height.
    hitBox("zh2atm", 6, 9, {0, -220, 200, 220});
    hitBox("zh21atm", 14, 17, {-20, -70, 180, 70});
}

}  // namespace staffFighter
