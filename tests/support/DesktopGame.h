#pragma once
// The game as the desktop window runs it, headless, once per test program: the phone's
// entry object on the stage of a runtime that has a keyboard and no touch (a test may
// switch touch on, as --touch does), started behind the advert stand-in up to the logo,
// with a settings folder of its own. Keys go down for a frame and up for a frame, as a
// player presses them; a click is the mouse's press and release on an object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "mob/launch.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "rt/Capabilities.h"
#include "rt/File.h"
#include "support/HeadlessApp.h"

namespace testsupport {

namespace desktopkeys {
// The menus' keys of the default bindings (J chooses), Escape, Return and Space.
constexpr unsigned W = 87, S = 83, A = 65, D = 68, J = 74, ESC = 27, RETURN = 13, SPACE = 32;
}  // namespace desktopkeys

class DesktopGame {
public:
    static rt::HeadlessBackend& app() { return headlessApp(); }
    static rt::Capabilities& device() { return app().runtime().service<rt::Capabilities>(); }

    // Starts the game once; false when it never reached its menus.
    static bool start() {
        static const bool ok = [] {
            std::filesystem::remove_all(storage());
            rt::File::setStorageFolder(storage());
            device().hasKeyboard = true;
            device().touchInput = false;
            entry() = rt::make<qarn::launch>();
            app().stage()->addChild(entry());
            return until([] { return qarn::ScreenPadManager::inputMode() == qarn::ScreenPadManager::MODE_MENU; }, 900);
        }();
        return ok;
    }
    static std::shared_ptr<qarn::launch>& entry() {
        static std::shared_ptr<qarn::launch> e;
        return e;
    }
    static std::filesystem::path storage() {
        return std::filesystem::temp_directory_path() / ("qarn-desktop-" + std::to_string(::getpid()));
    }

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
