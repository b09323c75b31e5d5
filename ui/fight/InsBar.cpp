/*
 * Spreads one progress value over three bars, a full mark and a level digit, all set afresh from
 * the value on a call.
 */
#include "ui/fight/InsBar.h"

#include "rt/ScriptError.h"

namespace qarn {

InsBar::InsBar(rt::MovieClipPtr mc) : mc_(std::move(mc)) {
    txtmc_ = mc_->child<rt::MovieClip>("txtmc");
    auto group = mc_->child<rt::DisplayObjectContainer>("bar");
    if (!txtmc_ || !group) throw rt::ScriptError("InsBar: the gauge clip has no txtmc or bar");
    for (int i = 0; i < 4; ++i) {
        bars_[i] = group->getChildByName("bar" + std::to_string(i + 1));
        if (!bars_[i]) throw rt::ScriptError("InsBar: the gauge's bar group has no bar" + std::to_string(i + 1));
    }
    setProgress(0);
}

void InsBar::setProgress(double v) {
    progress_ = v;
    bars_[0]->visible = v > 0;
    bars_[1]->visible = v > 1;
    bars_[2]->visible = v > 2;
    bars_[3]->visible = v >= 3;
    // At 1.4 bar1 is full, bar2 is at 0.4 and the digit is on frame 2. Bars above the current
    // level keep their old scale, which does not show because they are hidden.
    if (v > 2) {
        bars_[0]->scaleX = 1;
        bars_[1]->scaleX = 1;
        bars_[2]->scaleX = v - 2;
    } else if (v > 1) {
        bars_[0]->scaleX = 1;
        bars_[1]->scaleX = v - 1;
    } else {
        bars_[0]->scaleX = v;
    }
    // Frames count from 1, so level 0 is frame 1 and a full gauge is frame 4.
    txtmc_->gotoAndStop(int(v) + 1);
}

}  // namespace qarn
