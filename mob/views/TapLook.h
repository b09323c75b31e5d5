#pragma once
// The press look of the phone's toolbar buttons: the button drops by a few units at half
// opacity, then eases back to its design height at full opacity over 0.2 s.
#include <optional>

#include "rt/DisplayObject.h"

namespace qarn {

class TapLook {
public:
    static constexpr double SECONDS = 0.2;
    static constexpr double DROP = 5;

    // `designY` none: only the opacity drops and returns. `unit` scales the drop into the
    // button's parent space.
    static void play(const rt::DisplayObjectPtr& button, std::optional<double> designY, double unit = 1);
};

}  // namespace qarn
