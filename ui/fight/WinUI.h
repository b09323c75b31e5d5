#pragma once
// One side's round-win marks over a "winmc" clip. Marks stay for the whole fight.
#include "data/FighterVO.h"
#include "rt/MovieClip.h"

namespace qarn {

class WinUI {
public:
    WinUI(rt::MovieClipPtr mc, int team) : mc_(std::move(mc)), team_(team) {}

    // The mark of that many wins, in the fighter's comic style; other counts nothing.
    void show(const std::shared_ptr<FighterVO>& data, int wins);
    const rt::MovieClipPtr& ui() const { return mc_; }

private:
    rt::MovieClipPtr mc_;
    int team_;
};

}  // namespace qarn
