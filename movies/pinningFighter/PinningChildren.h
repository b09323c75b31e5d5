#pragma once
// The two attack clips the pinning fighter's moves launch from its character clip, each a
// child under its instance name on the frame that launches it: the hold clip `麻痹阵`
// (launched at the opponent, 23 px above it, no gravity; it pins the opponent there) and
// the double `岱伦U` (15 px short of the opponent, 24 px above it, no gravity).
#include "Child.h"
#include "Launch.h"

namespace pinningFighter {

struct PinningChildren {
    static const kit::Child hold;
    static const kit::Launch holdLaunch;
    static const kit::Child twin;
    static const kit::Launch twinLaunch;
};

}  // namespace pinningFighter
