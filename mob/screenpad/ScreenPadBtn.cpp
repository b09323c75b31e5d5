/*
 * Shrinks a held button, always computing from the rest rectangle so repeated presses do not
 * drift.
 */
#include "mob/screenpad/ScreenPadBtn.h"

namespace qarn {

void ScreenPadBtn::downState() {
    display->scaleX = display->scaleY = restScale_ * DOWN_SCALE;
    // The scale must be set first, because width() and height() follow it.
    display->x = rest_.x + (rest_.width - display->width()) / 2;
    display->y = rest_.y + (rest_.height - display->height()) / 2;
}

}  // namespace qarn
