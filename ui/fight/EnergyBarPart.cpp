/*
 * Switches a clip between frames 1 and 2 by mode; a part without a clip does nothing visible.
 */
#include "ui/fight/EnergyBarPart.h"

namespace qarn {

void EnergyBarPart::setMode(Mode mode) {
    // EnergyBar sets the mode on every render; without this return the flash count would restart
    // each time.
    if (mode == mode_) return;
    mode_ = mode;
    switch (mode) {
        case Mode::Normal:
            show(1);
            break;
        case Mode::Flash:
            flashCount_ = 0;
            nextFlashFrame_ = 2;
            break;
        case Mode::Overload:
            show(2);
            break;
    }
}

void EnergyBarPart::render() {
    if (mode_ != Mode::Flash) return;
    // Two calls pass and the third swaps the frame.
    if (++flashCount_ <= 2) return;
    flashCount_ = 0;
    show(nextFlashFrame_);
    nextFlashFrame_ = nextFlashFrame_ == 2 ? 1 : 2;
}

void EnergyBarPart::show(int frame) {
    if (clip_) clip_->gotoAndStop(frame);
}

}  // namespace qarn
