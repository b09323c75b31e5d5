#pragma once
// 洛岑's root: the three hooks, a stop on frame 1 and three form frames, one form each:
// frame 2 the human form (HumanClip), frame 3 the giant (GiantClip), frame 4 the
// stationary giant that calls allies (WardenClip), reached only as a roster start frame.
// Each form frame registers its own attack table (the hit model keeps every id once
// registered, the last registration winning), its faces and voices (none on frame 4), its
// statistics (energy refilled to the form's value, HP set only by frame 4) and hands its
// clip to the engine. The human and giant clips switch between each other through the
// root's `pathSwitch`; the human clip keeps its run counter in `abc`, the armed
// counter-transformation in `f`.
#include "FighterRoot.h"
#include "NumberField.h"

namespace giantFormFighter {

struct GiantFormRoot : kit::FighterRoot {
    RT_CLASS("giantFormFighter::GiantFormRoot")
    GiantFormRoot();

    static constexpr const char* FIGHTER_NAME = "洛岑";
    static constexpr int HUMAN = 2;
    static constexpr int GIANT = 3;
    static constexpr int WARDEN = 4;

    kit::NumberField abc{*this, "abc", 0};
};

}  // namespace giantFormFighter
