#pragma once
// The staff fighter's root: the three hooks, a stop on frame 1 and one form frame, frame 2,
// which registers the fighter's 43 attacks and its four super-move faces, sets its
// statistics (three times the default stamina) and hands the character clip `mc` to the
// engine. It registers no voices, so the fighter is silent when hurt or knocked out.
#include "FighterRoot.h"

namespace staffFighter {

struct StaffRoot : kit::FighterRoot {
    RT_CLASS("staffFighter::StaffRoot")
    StaffRoot();
};

}  // namespace staffFighter
