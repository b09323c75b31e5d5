#pragma once
// One side's HP bar over a "hpbar_barmc" clip. The green `bar` follows the fighter's HP
// (fast down, slowly up); the red `redbar` behind it marks the HP from before the latest
// damage: it waits while the fighter reels, 1.5 s more when the fighter is knocked flying
// or down straight from reeling, then slides down to the HP.
#include "fighter/FighterMain.h"
#include "rt/MovieClip.h"

namespace qarn {

class FighterHpBar {
public:
    explicit FighterHpBar(rt::MovieClipPtr mc);

    // A new round's (or a new fighter's) bars show its HP at once on the next render,
    // not eased up from what the last round left.
    void setFighter(const FighterMainPtr& fighter) {
        fighter_ = fighter;
        fresh_ = true;
    }
    void render();
    void destory() { fighter_ = nullptr; }

    const rt::MovieClipPtr& ui() const { return mc_; }
    const rt::DisplayObjectPtr& bar() const { return bar_; }
    const rt::DisplayObjectPtr& redbar() const { return redbar_; }

private:
    rt::MovieClipPtr mc_;
    rt::DisplayObjectPtr bar_;
    rt::DisplayObjectPtr redbar_;
    FighterMainPtr fighter_;
    double lastRate_ = 1;
    bool redMoving_ = false;
    int holdFrames_ = 0;
    bool flying_ = false;
    bool fresh_ = false;
};

}  // namespace qarn
