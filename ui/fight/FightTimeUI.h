#pragma once
// The round clock over a "time_mc" clip: two digits of the seconds left, or only the
// infinity mark `wuxian` when the round has no time limit.
#include "lumo/display/MCNumber.h"
#include "rt/MovieClip.h"

namespace qarn {

class FightTimeUI {
public:
    explicit FightTimeUI(rt::MovieClipPtr mc);

    // The digit row; none without a time limit.
    const lumo::MCNumberPtr& timeUI() const { return timeUI_; }
    void render();

private:
    rt::MovieClipPtr mc_;
    lumo::MCNumberPtr timeUI_;
};

}  // namespace qarn
