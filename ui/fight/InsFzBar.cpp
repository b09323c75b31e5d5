/*
 * Shows a share of the gauge picture by clipping it to a scroll rectangle.
 */
#include "ui/fight/InsFzBar.h"

#include "rt/ScriptError.h"

namespace qarn {

InsFzBar::InsFzBar(rt::MovieClipPtr mc) : mc_(std::move(mc)), bar_(mc_->getChildByName("barmc")) {
    if (!bar_) throw rt::ScriptError("InsFzBar: the assist gauge clip has no barmc");
    fullHeight_ = bar_->height();
    rect_ = rt::Rectangle{0, 0, bar_->width(), fullHeight_};
    // The flip turns the picture up over its own origin; moving it down by its height brings it
    // back into place.
    bar_->scaleY = -1;
    bar_->y = fullHeight_;
}

void InsFzBar::setProgress(double v) {
    progress_ = v;
    rect_.height = v * fullHeight_;
    bar_->scrollRect = rect_;
}

}  // namespace qarn
