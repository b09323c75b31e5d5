/*
 * Ties each launched clip type to its instance name and its launch point, so that launching and
 * looking up a clip use the same name.
 */
#include "PinningChildren.h"

#include "HoldSealClip.h"
#include "TwinClip.h"

namespace pinningFighter {

const kit::Child PinningChildren::hold = kit::child<HoldSealClip>("麻痹阵");
const kit::Launch PinningChildren::holdLaunch{.x = kit::atTarget(0), .y = kit::atTarget(-23), .gravity = false};
const kit::Child PinningChildren::twin = kit::child<TwinClip>("岱伦U");
const kit::Launch PinningChildren::twinLaunch{.x = kit::atTarget(-15), .y = kit::atTarget(-24), .gravity = false};

}  // namespace pinningFighter
