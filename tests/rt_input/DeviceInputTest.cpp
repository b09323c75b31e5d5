/*
 * Drives keys, controllers, device signals and the frame clock through a backend that needs no
 * window. Calls on the backend queue input and a step delivers it, so the tests push, step, then
 * compare what the listeners wrote down. The lists are compared whole, which pins the order of
 * events and shows that nothing extra came.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rt/AccelerometerEvent.h"
#include "rt/GameInputEvent.h"
#include "rt/HeadlessBackend.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace {


// With no focus the stage is the target; with focus the object gets the key first and the stage's
// listeners follow by bubbling. Taking the focused object off the display list gives keys back to
// the stage without another setFocus.
TEST(KeyInput, KeysGoToTheFocusAndBubbleToEveryStageListener) {
    rt::HeadlessBackend app({.width = 64, .height = 48, .frameRate = 30});
    auto field = rt::make<rt::Sprite>();
    app.stage()->addChild(field);
    std::vector<std::string> seen;
    auto record = [&](const char* who) {
        return [&seen, who](rt::Event& e) {
            seen.push_back(std::string(who) + " " + e.type() + " " +
                           std::to_string(static_cast<rt::KeyboardEvent&>(e).keyCode));
        };
    };
    app.stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, record("stage1"));
    app.stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, record("stage2"));
    app.stage()->addEventListener(rt::KeyboardEvent::KEY_UP, record("stage1"));
    field->addEventListener(rt::KeyboardEvent::KEY_DOWN, record("field"));

    // A press is a down and an up, and the lower-case letter gives its capital's code: 'x' is 88.
    // The second stage listener takes downs only, so the up adds one line where the down adds two.
    app.pressKey(rt::Keyboard::letter('x'));
    app.step();
    app.stage()->setFocus(field);
    app.keyDown(rt::Keyboard::NUMPAD_ADD);
    app.step();
    app.stage()->removeChild(field);  // focus off the list: the stage takes keys again
    app.keyDown(rt::Keyboard::ESCAPE);
    app.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"stage1 keyDown 88", "stage2 keyDown 88", "stage1 keyUp 88",
                                              "field keyDown 107", "stage1 keyDown 107", "stage2 keyDown 107",
                                              "stage1 keyDown 27", "stage2 keyDown 27"}));
}

TEST(KeyInput, BackKeyReportsWhetherItsDefaultWasPrevented) {
    rt::HeadlessBackend app({.width = 64, .height = 48, .frameRate = 30});
    std::vector<bool> reports;
    app.input().onBackKey = [&](bool prevented) { reports.push_back(prevented); };
    bool prevent = true;
    app.stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
        if (static_cast<rt::KeyboardEvent&>(e).keyCode == rt::Keyboard::BACK && prevent) e.preventDefault();
    });
    app.pressBack();
    // The listener reads the flag as the event is delivered, so this press must be stepped through
    // before the flag changes; otherwise both presses would report false.
    app.step();
    prevent = false;
    app.pressBack();
    app.pressKey(rt::Keyboard::ESCAPE);  // only the back key is reported
    app.step();
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST(ControllerInput, AddedRemovedUnusableAndCountAtEventTime) {
    rt::HeadlessBackend app({.width = 64, .height = 48, .frameRate = 30});
    auto pads = app.input().gameInput();
    EXPECT_TRUE(pads->isSupported());
    std::vector<std::string> seen;
    for (const char* type :
         {rt::GameInputEvent::DEVICE_ADDED, rt::GameInputEvent::DEVICE_REMOVED, rt::GameInputEvent::DEVICE_UNUSABLE})
        pads->addEventListener(type, [&](rt::Event& e) {
            // The device list changes as each event is delivered: both pads are added before the
            // step, yet the first event sees 1 and the second 2. An unusable device leaves the
            // list too, which brings the last count to 0.
            seen.push_back(e.type() + " " + static_cast<rt::GameInputEvent&>(e).device->id() + " " +
                           std::to_string(pads->numDevices()));
        });
    auto a = app.addController("a", "Pad A");
    auto b = app.addController("b", "Pad B");
    app.step();
    EXPECT_EQ(pads->getDeviceAt(1), b);
    EXPECT_EQ(a->name(), "Pad A");
    EXPECT_EQ(a->numControls(), 21);
    app.removeController("a");
    app.removeController("nobody");  // unknown: nothing
    app.controllerUnusable(b);
    app.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"deviceAdded a 1", "deviceAdded b 2", "deviceRemoved a 1",
                                              "deviceUnusable b 0"}));
    EXPECT_FALSE(a->enabled());
    EXPECT_EQ(pads->getDeviceAt(0), nullptr);
}

TEST(ControllerInput, ValuesAreSampledOnlyWhileEnabledAndClampedToTheRange) {
    rt::HeadlessBackend app({.width = 64, .height = 48, .frameRate = 30});
    auto pad = app.addController("p", "Pad");
    app.step();
    app.controllerValue("p", 1, 0.7);
    app.controllerValue("p", 4, 1);
    app.step();
    EXPECT_EQ(pad->getControlAt(1)->value, 0) << "disabled: not sampled";
    pad->setEnabled(true);
    EXPECT_EQ(pad->getControlAt(1)->value, 0.7) << "enabling takes up the current state";
    EXPECT_EQ(pad->getControlAt(4)->value, 1);
    // Control 0 cuts -3 to its lower bound -1, while control 10 has a lower bound of 0 and turns
    // -1 into 0.
    app.controllerValue("p", 0, -3);
    app.controllerValue("p", 10, -1);  // a trigger: 0..1
    app.controllerValue("p", 99, 1);   // no such control: ignored
    app.step();
    EXPECT_EQ(pad->getControlAt(0)->value, -1);
    EXPECT_EQ(pad->getControlAt(10)->value, 0);
    EXPECT_EQ(pad->getControlAt(99), nullptr);
    pad->setEnabled(false);
    app.controllerValue("p", 0, 0.25);
    app.step();
    EXPECT_EQ(pad->getControlAt(0)->value, -1) << "disabled again: the value holds";
}

TEST(DeviceInput, AccelerometerLifecycleAndResizeReachTheirListeners) {
    rt::HeadlessBackend app({.width = 64, .height = 48, .frameRate = 30});
    std::vector<std::string> seen;
    app.input().accelerometer()->addEventListener(rt::AccelerometerEvent::UPDATE, [&](rt::Event& e) {
        auto& a = static_cast<rt::AccelerometerEvent&>(e);
        seen.push_back("update " + std::to_string(a.accelerationY) + " at " + std::to_string(int(a.timestamp)));
    });
    for (const char* type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE, rt::Event::RESIZE})
        app.stage()->addEventListener(type, [&](rt::Event& e) {
            seen.push_back(e.type() + " " + std::to_string(app.stage()->fullScreenWidth));
        });
    app.step(3);  // 100 ms
    // The event carries the time of the frame that delivers it: the fourth step ends at 133.3 ms,
    // cut to 133.
    app.accelerometer(0, -0.5, 1);
    app.deactivate();
    app.activate();
    // The new size is taken over only when the resize has its turn in the queue, so the two events
    // before it still see a width of 0.
    app.resize(1280, 720);
    app.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"update -0.500000 at 133", "deactivate 0", "activate 0",
                                              "resize 1280"}));
    EXPECT_EQ(app.stage()->fullScreenHeight, 720);
}

TEST(Headless, StepsAtTheStageRateAndWritesAPng) {
    rt::HeadlessBackend app({.width = 64, .height = 48, .frameRate = 30});
    app.step(3);
    EXPECT_DOUBLE_EQ(app.runtime().now(), 100);
    app.stage()->setFrameRate(60);
    // The new rate holds for later steps only: 3 × 33.3 ms gives 100, then 6 × 16.7 ms adds
    // another 100.
    app.step(6);
    EXPECT_DOUBLE_EQ(app.runtime().now(), 200);

    auto path = std::filesystem::temp_directory_path() / "qarn_headless_test.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(app.renderPng(path.string()));
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file starts with one byte that is no letter, then PNG, hence the offset. The length is
    // given because the buffer has no terminator.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove(path);
    EXPECT_FALSE(app.renderPng("/nonexistent-dir/x.png"));
}

TEST(Headless, WrapsARuntimeMadeByTheCaller) {
    rt::Runtime runtime({.width = 32, .height = 32, .frameRate = 25});
    // The backend works on the caller's runtime, so the runtime is declared first and outlives it.
    // Two steps at 25 frames a second move that runtime's clock by 80 ms.
    rt::HeadlessBackend app(runtime);
    int clicks = 0;
    runtime.stage()->addEventListener("click", [&] { ++clicks; });
    app.click(1, 1);
    app.step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(runtime.now(), 80);
}

}  // namespace
