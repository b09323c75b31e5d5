#pragma once
// A plain touch button: while held its picture shrinks to 95 % of the rest size about its
// centre, and on release it returns to its rest size and place.
#include <memory>

#include "mob/screenpad/ScreenPadBtnBase.h"

namespace qarn {

class ScreenPadBtn : public ScreenPadBtnBase {
public:
    RT_CLASS("net.korrin.game.qarn.mob.screenpad::ScreenPadBtn")
    using ScreenPadBtnBase::ScreenPadBtnBase;

    // The held picture's share of the rest scale.
    static constexpr double DOWN_SCALE = 0.95;

protected:
    void downState() override;
};

using ScreenPadBtnPtr = std::shared_ptr<ScreenPadBtn>;

}  // namespace qarn
