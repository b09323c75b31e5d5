#pragma once
// The assist gauge in a "qbar_fzqi_mc" clip: its bar `barmc`, flipped to fill from the
// bottom up, shows a progress from 0 to 1 through a scroll rectangle of that share of
// its height. No rectangle is set before the first progress.
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"

namespace qarn {

class InsFzBar {
public:
    explicit InsFzBar(rt::MovieClipPtr mc);

    double progress() const { return progress_; }
    void setProgress(double v);

private:
    rt::MovieClipPtr mc_;
    rt::DisplayObjectPtr bar_;
    rt::Rectangle rect_;
    double fullHeight_;
    double progress_ = 0;
};

}  // namespace qarn
