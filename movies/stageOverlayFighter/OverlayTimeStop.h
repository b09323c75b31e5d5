#pragma once
// The ultimate's time stop `ITSTIMETOSTOP_645` (the character clip's child "STOPDA"), the
// kit's time stop with this fighter's details: from frame 2 it holds the opponent on every
// stage frame (no gravity in any label, a guard let go to neutral first, its dash flag
// cleared with the freeze, its state 13) while the owner cannot be hit and the root flags
// `timeHalted`, `fd` and `shiting` stand; frame 181 releases it (the owner's ultimate
// opens again when the opponent stands or guards) and lowers `timeHalted` and `fd`;
// frame 196 lowers `shiting`. It bans no slot and opens nothing at its end.
#include "TimeStopClip.h"

namespace stageOverlayFighter {

struct OverlayTimeStop : kit::TimeStopClip {
    RT_CLASS("stageOverlayFighter::ITSTIMETOSTOP_645")
    OverlayTimeStop();
};

}  // namespace stageOverlayFighter
