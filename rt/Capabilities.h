#pragma once
// What the device is: its screen's dots per inch, its resolution, whether the view can
// turn on it, whether it has a keyboard and whether it is touched, filled in by the window
// backend (a headless runtime keeps the defaults).
// On-screen controls turn centimetres into pixels with it: cm × screenDPI / 2.54.
//
//   double px = 1.2 * runtime.service<rt::Capabilities>().screenDPI / 2.54;
#include "rt/Runtime.h"

namespace rt {

class Capabilities : public Runtime::Service {
public:
    explicit Capabilities(Runtime&) {}

    double screenDPI = 72;
    int screenResolutionX = 0;
    int screenResolutionY = 0;
    // Whether the view can be turned on the screen (Stage::setOrientation): set by a
    // backend for a device that turns; the desktop window has no rotation.
    bool supportsOrientationChange = false;
    // Whether key events come from a physical keyboard: set by the desktop window; a
    // phone (and a headless runtime) has none.
    bool hasKeyboard = false;
    // Whether the player touches the screen: a phone (and a headless runtime) does; the
    // desktop window only with a touch screen or with the mouse in touch mode.
    bool touchInput = true;

    // Whether the current runtime's device has a keyboard (none without a runtime).
    static bool keyboard() {
        auto* runtime = Runtime::current();
        return runtime && runtime->service<Capabilities>().hasKeyboard;
    }
    // Whether the current runtime's pointer is a mouse that does not touch (the desktop
    // window without touch): its clicks are all the taps there are.
    static bool mouseOnly() {
        auto* runtime = Runtime::current();
        return runtime && !runtime->service<Capabilities>().touchInput;
    }
};

}  // namespace rt
