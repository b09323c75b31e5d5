#pragma once
// The game as the desktop window runs it, headless, once per test program: the app
// started as the executable starts it (launchedGame: a keyboard, no touch, a settings
// folder of its own), up to its logo. Keys go down for a frame and up for a frame, as a
// player presses them; a click is the mouse's press and release on an object.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "mob/launch.h"
#include "mob/utils/ScreenScaler.h"
#include "support/HeadlessApp.h"
#include "support/StartedGame.h"

namespace testsupport {

namespace desktopkeys {
// The menus' keys of the default bindings (J chooses), Escape, Backspace, Return and Space.
constexpr unsigned W = 87, S = 83, A = 65, D = 68, J = 74, ESC = 27, BACKSPACE = 8, RETURN = 13, SPACE = 32;
}  // namespace desktopkeys

class DesktopGame {
public:
    static rt::HeadlessBackend& app() { return headlessApp(); }

    // Starts the game once; false when it never reached its logo.
    static bool start() { return entry() != nullptr; }
    static std::shared_ptr<qarn::launch> entry() { return launchedGame(app()); }

    static bool until(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) app().step();
        return done();
    }
    static void press(unsigned code) {
        app().keyDown(code);
        app().step();
        app().keyUp(code);
        app().step();
    }
    static void wait(double seconds) { app().step(static_cast<int>(seconds * 30 + 0.5)); }
    // The topmost view of that class laid on the game view (the touch-button page), or none.
    template <class View>
    static std::shared_ptr<View> onGameView() {
        const auto& sprite = entry()->screen()->gameSprite();
        for (int i = sprite->numChildren() - 1; i >= 0; --i)
            if (auto view = std::dynamic_pointer_cast<View>(sprite->getChildAt(i))) return view;
        return nullptr;
    }
    // The mouse pressed and released on the middle of the object, then the frame it lands in.
    static void click(const rt::DisplayObject& d) {
        const rt::Rectangle b = d.getBounds(app().stage().get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        app().pointerMove(x, y);
        app().pointerDown(x, y);
        app().pointerUp(x, y);
        app().step();
    }
};

}  // namespace testsupport
