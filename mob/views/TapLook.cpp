/*
 * Tells a press from other events and starts the press tween, keeping no state between calls.
 */
#include "mob/views/TapLook.h"

#include "mob/screenpad/ScreenPadManager.h"
#include "rt/Tween.h"

namespace qarn {

bool TapLook::isPress(const rt::Event& e) {
    if (e.type() == rt::TouchEvent::TOUCH_TAP) return true;
    return e.type() == rt::MouseEvent::CLICK && ScreenPadManager::pointerTaps();
}

void TapLook::play(const rt::DisplayObjectPtr& button, std::optional<double> designY, double unit) {
    if (!button) return;
    rt::Tween::Vars back{.alpha = 1};
    if (designY) {
        // Counted from the design height, not the current y, so quick repeated presses don't
        // drift: designY 100 with unit 2 starts at 110.
        button->y = *designY + DROP * unit;
        back.y = *designY;
    }
    button->alpha = 0.5;
    rt::Tween::to(button, SECONDS, back);
}

}  // namespace qarn
