#pragma once
// The super gauge's bars in a "qbar_barmc" clip: a progress from 0 to 3 fills `bar1`,
// then `bar2`, then `bar3` of its bar group, lights the full mark `bar4` at 3, and puts
// the level digit `txtmc` on the frame of the whole levels reached.
#include "rt/MovieClip.h"

namespace qarn {

class InsBar {
public:
    explicit InsBar(rt::MovieClipPtr mc);

    double progress() const { return progress_; }
    void setProgress(double v);
    const rt::MovieClipPtr& ui() const { return mc_; }

private:
    rt::MovieClipPtr mc_;
    rt::MovieClipPtr txtmc_;
    rt::DisplayObjectPtr bars_[4];
    double progress_ = 0;
};

}  // namespace qarn
