/*
 * Checks the way from SDL events to the stage: key codes, the fit of the stage into a window, and
 * a window backend on a live runtime. The window tests build SDL events by hand, pass them to the
 * backend, run a frame and compare what the listeners recorded. The fixture shows a 100 × 50 stage
 * at scale 2, so (40, 20) in the window is (20, 10) on the stage.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/Capabilities.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Letterbox.h"
#include "rt/MouseEvent.h"
#include "rt/Runtime.h"
#include "rt/SdlKeys.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TouchEvent.h"
#include "rt/WindowBackend.h"

namespace {

TEST(SdlKeys, MapsSdlKeysToThePlatformsCodes) {
    namespace K = rt::Keyboard;
    struct Row {
        int32_t sdl;
        unsigned code;
    };
    // Letters map to the code of their capital, so SDL's lower-case 'a', 97, becomes 65. Return
    // and keypad Enter share 13, and a key without a code gives 0.
    const Row rows[] = {
        {SDLK_a, 65},          {SDLK_o, 79},           {SDLK_z, 90},          {SDLK_0, 48},
        {SDLK_9, 57},          {SDLK_KP_0, 96},        {SDLK_KP_1, 97},       {SDLK_KP_9, 105},
        {SDLK_KP_PLUS, 107},   {SDLK_KP_ENTER, 13},    {SDLK_LEFT, 37},       {SDLK_UP, 38},
        {SDLK_RIGHT, 39},      {SDLK_DOWN, 40},        {SDLK_ESCAPE, 27},     {SDLK_DELETE, 46},
        {SDLK_END, 35},        {SDLK_PAGEUP, 33},      {SDLK_PAGEDOWN, 34},   {SDLK_INSERT, 45},
        {SDLK_HOME, 36},       {SDLK_RETURN, 13},      {SDLK_SPACE, 32},      {SDLK_F1, 112},
        {SDLK_F12, 123},       {SDLK_F15, 126},        {SDLK_AC_BACK, K::BACK}, {SDLK_LSHIFT, 16},
        {SDLK_SEMICOLON, 186}, {SDLK_QUOTE, 222},      {SDLK_MUTE, 0},
    };
    for (const auto& row : rows) EXPECT_EQ(rt::SdlKeys::keyCode(row.sdl), row.code) << "SDL key " << row.sdl;
    EXPECT_EQ(rt::SdlKeys::charCode(SDLK_a, false), unsigned('a'));
    // The flag picks the capital; a key that types no character gives 0 below.
    EXPECT_EQ(rt::SdlKeys::charCode(SDLK_a, true), unsigned('A'));
    EXPECT_EQ(rt::SdlKeys::charCode(SDLK_LEFT, false), 0u);
}

TEST(Letterbox, FitsCentredAndMapsBack) {
    // The smaller ratio wins: 1920 / 800 is 2.4 and 1080 / 600 is 1.8. At 1.8 the content is 1440
    // wide, and half of the 480 left over is the offset 240. Mapping back takes off the offset and
    // divides: (960 - 240) / 1.8 = 400.
    auto wide = rt::Letterbox::fit(800, 600, 1920, 1080);
    EXPECT_DOUBLE_EQ(wide.scale, 1.8);
    EXPECT_DOUBLE_EQ(wide.x, 240);
    EXPECT_DOUBLE_EQ(wide.y, 0);
    EXPECT_EQ(wide.toContent(960, 540), (rt::Point{400, 300}));
    // Here the width is the limit: 400 / 800 is 0.5, so the content is 300 high and starts at
    // (1000 - 300) / 2 = 350.
    auto tall = rt::Letterbox::fit(800, 600, 400, 1000);
    EXPECT_DOUBLE_EQ(tall.scale, 0.5);
    EXPECT_DOUBLE_EQ(tall.y, 350);
    EXPECT_EQ(tall.toContent(0, 350), (rt::Point{0, 0}));
    EXPECT_DOUBLE_EQ(rt::Letterbox::fit(0, 600, 400, 1000).scale, 1) << "no content: identity";
}

// Opens a window on SDL's dummy video driver; skips where no video device is available.
struct Window : ::testing::Test {
    // Declared before the window, which is built on it, so that it is destroyed after the window.
    rt::Runtime runtime{{.width = 100, .height = 50, .frameRate = 30}};
    std::unique_ptr<rt::WindowBackend> window;

    void SetUp() override {
        // The last argument, 0, keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        try {
            window = std::make_unique<rt::WindowBackend>(runtime, rt::WindowBackend::Options{.windowScale = 2});
        } catch (const std::runtime_error& e) {
            // A skip in SetUp keeps the test body from running, so the tests can use the window
            // without a null check.
            GTEST_SKIP() << e.what();
        }
    }
    static SDL_Event key(uint32_t type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    static SDL_Event button(uint32_t type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

// A scale too large for the screen gives a window that fits it, in the stage's proportion,
// so that no edge of the stage lies under the screen's border.
TEST(WindowSize, AScaleTooLargeForTheScreenFitsTheWindowToItInProportion) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    rt::Runtime runtime{{.width = 100, .height = 50, .frameRate = 30}};
    std::unique_ptr<rt::WindowBackend> window;
    try {
        // Taken as asked, this scale would give a window of 5000 × 2500, hence the 5000 checked
        // below.
        window = std::make_unique<rt::WindowBackend>(runtime, rt::WindowBackend::Options{.windowScale = 50});
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << e.what();
    }
    const auto& screen = runtime.service<rt::Capabilities>();
    ASSERT_GT(screen.screenResolutionX, 0);
    const auto& stage = *runtime.stage();
    EXPECT_LE(stage.fullScreenWidth, screen.screenResolutionX);
    EXPECT_LE(stage.fullScreenHeight, screen.screenResolutionY);
    EXPECT_LT(stage.fullScreenWidth, 5000) << "made smaller";
    // A window has whole pixels, so the ratio can miss 2 slightly: 1001 / 501 is about 1.998.
    EXPECT_NEAR(double(stage.fullScreenWidth) / stage.fullScreenHeight, 2, 0.01) << "in the stage's proportion";
}

TEST_F(Window, MapsKeysAndPointerIntoTheStageAndDrawsFrames) {
    std::vector<std::string> seen;
    auto& stage = *runtime.stage();
    EXPECT_EQ(stage.fullScreenWidth, 200);
    stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
        seen.push_back("key " + std::to_string(static_cast<rt::KeyboardEvent&>(e).keyCode));
    });
    for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::CLICK})
        stage.addEventListener(type, [&](rt::Event& e) {
            auto& m = static_cast<rt::MouseEvent&>(e);
            seen.push_back(e.type() + " " + std::to_string(int(m.stageX)) + "," + std::to_string(int(m.stageY)));
        });
    stage.addEventListener(rt::TouchEvent::TOUCH_TAP, [&] { seen.push_back("tap"); });

    window->handle(key(SDL_KEYDOWN, SDLK_LEFT));
    window->handle(key(SDL_KEYDOWN, SDLK_MUTE));  // no platform code: dropped
    window->handle(button(SDL_MOUSEBUTTONDOWN, 40, 20));
    window->handle(button(SDL_MOUSEBUTTONUP, 40, 20));
    // This frame delivers the first press with touch mode off, so no tap goes with it. The same
    // press after the switch gives the mouse events and a tap as well.
    window->runFrame(20);
    window->setTouchMode(true);
    window->handle(button(SDL_MOUSEBUTTONDOWN, 40, 20));
    window->handle(button(SDL_MOUSEBUTTONUP, 40, 20));
    window->runFrame(20);
    EXPECT_EQ(seen, (std::vector<std::string>{"key 37", "mouseDown 20,10", "click 20,10", "mouseDown 20,10",
                                              "click 20,10", "tap"}));
    EXPECT_DOUBLE_EQ(runtime.now(), 40) << "the clock moves by the elapsed time given";
}

TEST_F(Window, AFingerInTouchModeTouchesOnceAndStillClicksThroughThePointerSdlMakesOfIt) {
    std::vector<std::string> seen;
    auto& stage = *runtime.stage();
    for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::CLICK})
        stage.addEventListener(type, [&](rt::Event& e) { seen.push_back(e.type()); });
    for (const char* type : {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_END, rt::TouchEvent::TOUCH_TAP})
        stage.addEventListener(type, [&](rt::Event& e) { seen.push_back(e.type()); });
    auto& caps = runtime.service<rt::Capabilities>();
    window->setTouchMode(true);
    EXPECT_TRUE(caps.touchInput);
    auto finger = [](uint32_t type) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 3;
        // SDL gives finger positions as fractions of the window: 0.2 × 200 and 0.4 × 100 make (40,
        // 40), the point of the pointer events below.
        e.tfinger.x = 0.2f;
        e.tfinger.y = 0.4f;
        return e;
    };
    auto fromFinger = [](SDL_Event e) {
        // SDL marks the mouse events it makes from a touch with this id. Without the mark the
        // press would count as a plain mouse press, which touch mode also turns into a touch, and
        // the finger would touch twice.
        e.button.which = SDL_TOUCH_MOUSEID;
        return e;
    };
    window->handle(finger(SDL_FINGERDOWN));
    window->handle(fromFinger(button(SDL_MOUSEBUTTONDOWN, 40, 40)));
    window->handle(finger(SDL_FINGERUP));
    window->handle(fromFinger(button(SDL_MOUSEBUTTONUP, 40, 40)));
    window->runFrame(20);
    EXPECT_EQ(seen, (std::vector<std::string>{"touchBegin", "mouseDown", "touchEnd", "touchTap", "click"}));
}

TEST_F(Window, BackKeyQuitsUnlessPrevented) {
    bool prevent = true;
    runtime.stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
        if (prevent) e.preventDefault();
    });
    window->handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    // The listener decides during the frame, so the quitting state is read after it, and the flag
    // changes only once the first press has been delivered.
    window->runFrame(10);
    EXPECT_FALSE(window->quitting());
    prevent = false;
    window->handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    window->runFrame(10);
    EXPECT_TRUE(window->quitting());
}

TEST_F(Window, RunPacesFramesUntilQuit) {
    // A high rate keeps the real wait short: five frames at 500 a second take about 10 ms.
    runtime.stage()->setFrameRate(500);
    int frames = 0;
    auto ticker = rt::make<rt::Sprite>();
    // The sprite is not on the display list, yet it gets the frame event.
    ticker->addEventListener(rt::Event::ENTER_FRAME, [&] {
        // The loop starts no further frame after this one, hence the exact count of 5.
        if (++frames == 5) window->quit();
    });
    window->run();
    EXPECT_EQ(frames, 5);
    EXPECT_GT(runtime.now(), 0);
    // The listener refers to a local of this test, so it is taken off before the test returns.
    ticker->removeAllListeners();
}

TEST_F(Window, FocusChangesAndQuit) {
    std::vector<std::string> seen;
    for (const char* type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE})
        runtime.stage()->addEventListener(type, [&](rt::Event& e) { seen.push_back(e.type()); });
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window->handle(focus);
    // The first loss was reported, so the window counts as active from the start; the second finds
    // it inactive already.
    window->handle(focus);  // no change: once
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    window->handle(focus);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window->handle(quit);
    window->runFrame(10);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
    EXPECT_TRUE(window->quitting());
}

}  // namespace
