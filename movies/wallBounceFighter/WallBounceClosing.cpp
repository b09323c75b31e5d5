// The wall-bounce fighter's intro, win and loss, frames 2053 to 2800: the intro, which
// turns into its mirror-match form against another wall-bounce fighter and into its own
// form against the cinematic fighter; the win, which draws one of two poses, and always
// ends in its own pose against the cinematic fighter; the loss.
#include <cmath>

#include "WallBounceClip.h"

#include "IdentityMarkers.h"
#include "rt/Random.h"

namespace wallBounceFighter {

using kit::when;

void WallBounceClip::closing() {
    const kit::Test mirrored = kit::opponentMarked(fighter, "IS_WALLBOUNCER");
    const kit::Test cinematic = kit::opponentMarked(fighter, "IS_CINEMATIC");
    // The win pose's draw: the rounded value of a uniform number in [0, 1) plus 1.
    const kit::Step draw = [this] { set("stand", static_cast<double>(std::lround(rt::random()) + 1)); };
    const kit::Test firstPose = [this] { return get("stand").toNumber() == 1; };

    // Frames | Script (one line a row of the table)
    move("开场", 2053, M.intro())
        .at(2064, view.stageHidden(), when(mirrored, machine.gotoAndPlay("2wb")))
        .at(2214, stageShown(), onSelf(5))
        .at(2311, when(cinematic, machine.gotoAndPlay("goat")))
        .at(2312, stageShown())
        .at(2434, machine.endAct())
        .at(2435, machine.idle());
    move("2wb", 2436, M.intro())
        .at(2436, stageShown(), onSelf(5))
        .at(2437, stageShown())
        .at(2559, machine.endAct())
        .at(2560, machine.idle());
    move("goat", 2561, M.win())
        .at(2561, stageShown(), onSelf(5))
        .at(2683, machine.endAct())
        .at(2684, machine.idle());
    move("胜利", 2685, M.win())
        .at(2685, stageShown(), onSelf(5), when(cinematic, machine.gotoAndPlay("goat2")), draw,
            when(firstPose, machine.gotoAndPlay("胜利2")))
        .at(2707, machine.stop());
    move("胜利2", 2708, M.win())
        .at(2715, stageShown(), onSelf(5), when(cinematic, machine.gotoAndPlay("goat2")))
        .at(2737, machine.stop());
    move("goat2", 2738, M.win())
        .at(2745, stageShown(), onSelf(5))
        .at(2767, machine.stop());
    move("失败", 2768, M.lose())
        .at(2795, machine.stop());
}

}  // namespace wallBounceFighter
