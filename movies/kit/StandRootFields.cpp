/*
 * Binds each stand field to its name on the root, with the value it starts from.
 */
#include "StandRootFields.h"

#include <limits>

namespace kit {

namespace {
// Every ordered comparison with it is false, so distance tests against an unset place fail, where
// 0 would pass for a real position.
constexpr double none = std::numeric_limits<double>::quiet_NaN();
}

StandRootFields::StandRootFields(rt::Object& root)
    : sp{root, "SP"},
      spState{root, "SPstate", -1},
      spX{root, "SPX", none},
      spY{root, "SPY", none},
      removeSP{root, "removeSP"},
      walk{root, "walk"},
      forHit{root, "forHit"},
      shakeX{root, "shakeX", 3},
      shakeY{root, "shakeY", 3},
      timeHalted{root, "timeHalted"},
      leftLine{root, "leftLine"},
      rightLine{root, "rightLine"},
      leftX{root, "left_line", none},
      rightX{root, "right_line", none} {}

}  // namespace kit
