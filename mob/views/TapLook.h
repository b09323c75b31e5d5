#pragma once
// The press of the phone's toolbar buttons: what presses them and how they look. A tap
// presses a button; so does a click where nobody touches the screen (the desktop window
// without touch), as the touch router's pointer taps do. The look: the button drops by a
// few units at half opacity, then eases back to its design height at full opacity over
// 0.2 s.
//
//   for (const char* type : TapLook::PRESS_EVENTS) button->addEventListener(type, onPress);
//   // in onPress: if (!TapLook::isPress(e)) return;
#include <optional>

#include "rt/DisplayObject.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/TouchEvent.h"

namespace qarn {

class TapLook {
public:
    static constexpr double SECONDS = 0.2;
    static constexpr double DROP = 5;
    // The events a pressing listener is added for.
    static constexpr const char* PRESS_EVENTS[] = {rt::TouchEvent::TOUCH_TAP, rt::MouseEvent::CLICK};

    // Whether the event presses: a tap, or a click where nobody touches the screen.
    static bool isPress(const rt::Event& e);
    // `designY` none: only the opacity drops and returns. `unit` scales the drop into the
    // button's parent space.
    static void play(const rt::DisplayObjectPtr& button, std::optional<double> designY, double unit = 1);
};

}  // namespace qarn
