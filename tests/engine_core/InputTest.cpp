/*
 * Checks how GameInputer turns device state into answers, and how GameKeyInput turns key events
 * into device state. Questions come in three modes: 0 asks whether a key is held, 1 whether it is
 * newly pressed, and 2 whether it was pressed within a short buffer window. GameInputer is static
 * and remembers presses between questions, so the order of questions, frames and clearInput calls
 * decides the result. Most tests use fake devices installed in SetUp; the later ones drive
 * keyboard devices through stage events or the input service.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "TestRuntime.h"
#include "data/GameData.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "input/GameKeyInput.h"
#include "lumo/input/LumoKeyCode.h"
#include "rt/InputService.h"
#include "rt/KeyboardEvent.h"

using qarn::GameInputer;

namespace {

// A device that holds whatever key names the test puts in `held`.
struct FakeInput : qarn::IGameInput {
    // Read at the moment of the question, so a change counts at once, without a frame.
    std::set<std::string> held;
    bool on = true;
    // Counts broadcasts that reached this device, which is how the tests tell whether it was
    // skipped.
    int configs = 0;
    int clears = 0;
    bool enabled() const override { return on; }
    void setEnabled(bool v) override { on = v; }
    void setConfig(const rt::ObjectPtr&) override { ++configs; }
    void clear() override { ++clears; }
    bool attack() override { return held.count("attack") > 0; }
    bool jump() override { return held.count("jump") > 0; }
    bool back() override { return held.count("back") > 0; }
};

// Goes straight to the stage's listeners, so devices have seen the key when this returns, with no
// frame needed.
void press(const rt::StagePtr& stage, unsigned code, bool down = true) {
    stage->dispatchEvent(
        std::make_shared<rt::KeyboardEvent>(down ? rt::KeyboardEvent::KEY_DOWN : rt::KeyboardEvent::KEY_UP, code));
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& rt = testRuntime();
        // GameInputer is set up once per program, and the platform has to be installed before that
        // because it is asked for the device lists. Some tests call initlize again, so the devices
        // are set anew below for each test.
        static bool started = [&] {
            fakePlatform();
            GameInputer::initlize(rt.stage());
            return true;
        }();
        (void)started;
        // BufferWindowIsATenthOfTheFrameRate changes the rate of the shared stage, and the window
        // length depends on it.
        rt.stage()->setFrameRate(30);
        GameInputer::enabled = true;
        for (auto [type, dev] : {std::pair{"MENU", menu}, {"P1", p1}, {"P2", p2}}) GameInputer::setInput(type, {dev});
        // Forgets presses remembered from an earlier test. It also reaches the new devices, so
        // their clears count is already 1 when a test begins.
        GameInputer::clearInput();
    }
    void TearDown() override {
        GameInputer::unListenKeys("P1", 1);
        GameInputer::unListenKeys("P1", 2);
        GameInputer::enabled = true;
    }
    // One frame, then one buffered question.
    bool frameThenAsk(const char* type = "P1") {
        testRuntime().step();
        return GameInputer::attack(type, 2);
    }

    std::shared_ptr<FakeInput> menu = std::make_shared<FakeInput>();
    std::shared_ptr<FakeInput> p1 = std::make_shared<FakeInput>();
    std::shared_ptr<FakeInput> p2 = std::make_shared<FakeInput>();
};

}  // namespace

// A press is used up by the first question in mode 1 or 2, and a key that stays held does not
// count as pressed again.
TEST_F(InputTest, NewlyPressedAnswersOncePerPress) {
    p1->held = {"attack"};
    EXPECT_TRUE(GameInputer::attack("P1", 1));
    EXPECT_FALSE(GameInputer::attack("P1", 1)) << "the second question of the same frame";
    for (int i = 0; i < 3; ++i) {
        testRuntime().step();
        EXPECT_TRUE(GameInputer::attack("P1", 0)) << "held answers every frame";
        EXPECT_FALSE(GameInputer::attack("P1", 1));
    }
    p1->held.clear();
    // This question also lets GameInputer notice the release. Without it the key would seem to
    // have been held throughout, and the next press would not count.
    EXPECT_FALSE(GameInputer::attack("P1", 1));
    p1->held = {"attack"};
    EXPECT_TRUE(GameInputer::attack("P1", 2));
    EXPECT_FALSE(GameInputer::attack("P1", 1)) << "the buffered question took the press";
    EXPECT_TRUE(GameInputer::attack("P1", 2)) << "its window stays open";
}

TEST_F(InputTest, EdgesAreRememberedPerTypeAndKey) {
    p1->held = {"attack", "jump"};
    p2->held = {"attack"};
    EXPECT_TRUE(GameInputer::attack("P1", 1));
    EXPECT_TRUE(GameInputer::jump("P1", 1));
    EXPECT_TRUE(GameInputer::attack("P2", 1));
    EXPECT_FALSE(GameInputer::attack("P1", 1));
}

// The window is 3 frames at 30 per second and 6 at 60. It counts from the first question, and
// neither holding nor releasing the key changes its length.
TEST_F(InputTest, BufferWindowIsATenthOfTheFrameRate) {
    for (double fps : {30.0, 60.0}) {
        SCOPED_TRACE(fps);
        GameInputer::clearInput();
        testRuntime().stage()->setFrameRate(fps);
        for (bool keepHolding : {true, false}) {
            SCOPED_TRACE(keepHolding);
            GameInputer::clearInput();
            p1->held = {"attack"};
            // The opening question is the window's first frame, so it is counted together with
            // those of the loop.
            int trueFrames = GameInputer::attack("P1", 2) ? 1 : 0;
            if (!keepHolding) p1->held.clear();
            for (int i = 0; i < 12; ++i) trueFrames += frameThenAsk() ? 1 : 0;
            EXPECT_EQ(trueFrames, static_cast<int>(fps / 10));
            p1->held.clear();
            testRuntime().step();
        }
    }
}

TEST_F(InputTest, GlobalSwitchKeepsAnOpenWindowRunning) {
    p1->held = {"attack"};
    ASSERT_TRUE(GameInputer::attack("P1", 2));
    GameInputer::enabled = false;
    // While the switch is off, questions in modes 0 and 1 see the key as released, although the
    // device still holds it. That is why it counts as a new press at the end.
    EXPECT_FALSE(GameInputer::attack("P1", 0));
    EXPECT_FALSE(GameInputer::attack("P1", 1));
    EXPECT_TRUE(GameInputer::attack("P1", 2)) << "the window opened before the switch went off";
    EXPECT_TRUE(frameThenAsk());
    EXPECT_TRUE(frameThenAsk());
    EXPECT_FALSE(frameThenAsk()) << "three frames in all at 30 frames per second";
    GameInputer::enabled = true;
    EXPECT_TRUE(GameInputer::attack("P1", 1)) << "the held key counts as a new press: a question saw it released";
}

// Without listening, a press is noticed only when a question is asked while the key is down.
// Listening makes each frame look at the key, so a press that begins and ends between two
// questions still opens the window.
TEST_F(InputTest, ListenedKeysCatchPressesNobodyAskedFor) {
    GameInputer::listenKeys("P1", {"attack"}, 2);
    GameInputer::listenKeys("P1", {"jump"}, 3);  // not a listening mode: ignored
    p1->held = {"attack", "jump"};
    testRuntime().step();  // the poll sees the press and opens the window
    p1->held.clear();
    EXPECT_TRUE(GameInputer::attack("P1", 2));
    EXPECT_FALSE(GameInputer::jump("P1", 2));

    GameInputer::unListenKeys("P1", 2);
    GameInputer::clearInput();
    p1->held = {"attack"};
    testRuntime().step();
    p1->held.clear();
    EXPECT_FALSE(GameInputer::attack("P1", 2)) << "a press between questions is lost without listening";
}

TEST_F(InputTest, DevicesAreOredAndMenuKeysReadMenu) {
    auto second = std::make_shared<FakeInput>();
    GameInputer::setInput("P1", {p1, second});
    second->held = {"attack"};
    EXPECT_TRUE(GameInputer::attack("P1"));
    second->on = false;
    EXPECT_FALSE(GameInputer::attack("P1")) << "a disabled device is skipped";
    EXPECT_FALSE(GameInputer::special("P1")) << "a key no device offers is not held";

    p1->held = {"back"};
    // The call without a type reads the MENU devices, so player 1 holding the key is not enough.
    EXPECT_FALSE(GameInputer::back());
    menu->held = {"back"};
    EXPECT_TRUE(GameInputer::back());
    EXPECT_FALSE(GameInputer::attack("P3")) << "a type without devices";
}

// Three things stop the key sets: a disabled device, the global switch, and a platform whose
// updateInputConfig returns true. Clearing is stopped by the disabled device alone.
TEST_F(InputTest, KeySetsReachEnabledDevicesUnlessThePlatformConfiguresThem) {
    auto off = std::make_shared<FakeInput>();
    off->on = false;
    GameInputer::setInput("P1", {p1, off});
    GameInputer::updateConfig();
    EXPECT_EQ(menu->configs, 1);
    EXPECT_EQ(p1->configs, 1);
    EXPECT_EQ(p2->configs, 1);
    EXPECT_EQ(off->configs, 0);
    GameInputer::enabled = false;
    GameInputer::updateConfig();
    EXPECT_EQ(p1->configs, 1) << "none while the global switch is off";
    GameInputer::enabled = true;
    fakePlatform().configuresInputs = true;
    GameInputer::updateConfig();
    // Set back at once because the platform object is shared with the other tests.
    fakePlatform().configuresInputs = false;
    EXPECT_EQ(p1->configs, 1);

    GameInputer::enabled = false;
    GameInputer::clearInput();
    // One clear came from SetUp, the other from the call above.
    EXPECT_EQ(p1->clears, 2) << "broadcasts ignore the global switch";
    EXPECT_EQ(off->clears, 0);
}

TEST_F(InputTest, MissingDeviceListsFallBackToTheKeyboard) {
    auto& platform = fakePlatform();
    // Covers three cases at once: MENU has a device, P1 has an empty list, and P2 is missing from
    // the map.
    platform.inputs = {{"MENU", std::vector<qarn::GameInputPtr>{menu}}, {"P1", std::vector<qarn::GameInputPtr>{}}};
    auto stage = testRuntime().stage();
    GameInputer::initlize(stage);
    // The lists were taken during initlize, so the shared platform can be emptied again.
    platform.inputs.clear();
    // A keyboard device answers nothing until it has a key set, so this must come before the
    // press.
    GameInputer::updateConfig();
    auto p2Attack = qarn::GameData::I()->config->key_p2->attack;
    press(stage, p2Attack);
    EXPECT_TRUE(GameInputer::attack("P2")) << "player 2 got a keyboard device of its own";
    EXPECT_FALSE(GameInputer::attack("P1")) << "an empty list leaves player 1 without input";
    press(stage, p2Attack, false);
}

TEST(GameKeyInput, AnswersFromItsConfiguration) {
    auto stage = testRuntime().stage();
    auto keys = rt::make<qarn::KeyConfigVO>(1);
    qarn::ConfigVO::setDefaultConfig(*keys);
    auto other = rt::make<qarn::KeyConfigVO>(2);
    qarn::ConfigVO::setDefaultConfig(*other);
    auto bound = rt::make<qarn::KeyConfigVO>(1);
    // The fifth value binds key code 27, Escape, to attack. Escape also means back without any
    // binding, so device 2 answers both questions further down.
    bound->setKeys(87, 83, 65, 68, 27, 75, 76, 85, 73, 79);

    std::shared_ptr<qarn::GameKeyInput> devices[3];
    for (auto& d : devices) {
        d = rt::make<qarn::GameKeyInput>();
        d->initlize(stage);
    }
    EXPECT_FALSE(devices[0]->attack()) << "no configuration yet";
    devices[0]->setConfig(keys);
    devices[1]->setConfig(other);
    devices[2]->setConfig(bound);

    // Each release below comes a frame after its press: a press let go within its own
    // frame counts as a tap (tested apart).
    auto frame = [] { testRuntime().step(); };
    // Keys 74 and 75 together answer attack, jump, wankai and select on the first device. Letting
    // 74 go ends wankai although 75 is still down.
    press(stage, 74);
    press(stage, 75);
    frame();
    EXPECT_TRUE(devices[0]->attack());
    EXPECT_TRUE(devices[0]->jump());
    EXPECT_TRUE(devices[0]->wankai());
    EXPECT_TRUE(devices[0]->select());
    EXPECT_FALSE(devices[1]->attack()) << "each device answers from its own configuration";
    EXPECT_TRUE(devices[1]->anyKey()) << "but records every key";
    press(stage, 74, false);
    EXPECT_FALSE(devices[0]->wankai());
    press(stage, 75, false);

    press(stage, 27);
    frame();
    EXPECT_TRUE(devices[0]->back());
    EXPECT_FALSE(devices[0]->attack());
    EXPECT_TRUE(devices[2]->back());
    EXPECT_TRUE(devices[2]->attack()) << "Escape bound to attack is both";
    press(stage, 27, false);
    frame();

    press(stage, 999, false);
    EXPECT_FALSE(devices[0]->anyKey()) << "a key-up alone records nothing held";
    press(stage, 112);
    EXPECT_TRUE(devices[0]->anyKey()) << "an unbound key";
    // Drops the recorded keys without waiting for a key-up.
    devices[0]->clear();
    EXPECT_FALSE(devices[0]->anyKey());
    devices[0]->setConfig(rt::make<rt::Object>());
    press(stage, 74);
    EXPECT_FALSE(devices[0]->attack()) << "a configuration of another kind leaves none";
    // The stage is shared, so keys left down would still be held for other keyboard devices
    // listening to it.
    for (unsigned c : {74u, 112u}) press(stage, c, false);
}

TEST_F(InputTest, AKeyTappedWithinOneFrameCountsForThatFrame) {
    auto& platform = fakePlatform();
    // With no lists from the platform the devices fall back to the keyboard, replacing the fakes
    // from SetUp.
    platform.inputs.clear();
    auto& runtime = testRuntime();
    GameInputer::initlize(runtime.stage());
    GameInputer::updateConfig();
    GameInputer::clearInput();
    auto keys = qarn::GameData::I()->config->key_p1;
    auto& input = runtime.service<rt::InputService>();

    // Down and up both arrive before the step, so no frame would see the key held if the device
    // did not keep it for that frame.
    input.pushKeyDown(keys->attack);
    input.pushKeyUp(keys->attack);
    runtime.step();
    EXPECT_TRUE(GameInputer::attack("P1")) << "the tap is held for the frame it arrived in";
    EXPECT_TRUE(GameInputer::select("MENU", 1)) << "a menu confirm fires";
    EXPECT_FALSE(GameInputer::select("MENU", 1)) << "once";
    EXPECT_TRUE(GameInputer::anyKey());
    runtime.step();
    EXPECT_FALSE(GameInputer::attack("P1")) << "and let go in the next";
    EXPECT_FALSE(GameInputer::anyKey());

    // Here a step lies between down and up, so the press has already been seen and the release
    // takes effect without an extra frame.
    input.pushKeyDown(keys->jump);
    runtime.step();
    input.pushKeyUp(keys->jump);
    runtime.step();
    EXPECT_FALSE(GameInputer::jump("P1")) << "a press some frame saw ends at its release";

    input.pushKeyDown(keys->dash);
    input.pushKeyUp(keys->dash);
    runtime.step();
    GameInputer::clearInput();
    EXPECT_FALSE(GameInputer::dash("P1")) << "clearing forgets a pending tap";
}

// code2name gives no value for codes outside the bindable list. Space still has a named constant,
// so having a name and being bindable are separate things.
TEST(LumoKeyCode, NamesOfBindableKeys) {
    EXPECT_EQ(lumo::LumoKeyCode::list().size(), 56u);
    EXPECT_EQ(lumo::LumoKeyCode::code2name(48), "0");
    EXPECT_EQ(lumo::LumoKeyCode::code2name(79), "O");
    EXPECT_EQ(lumo::LumoKeyCode::code2name(101), "Num5");
    EXPECT_EQ(lumo::LumoKeyCode::code2name(34), "PAGEDOWN");
    EXPECT_FALSE(lumo::LumoKeyCode::code2name(32)) << "space is not bindable";
    EXPECT_FALSE(lumo::LumoKeyCode::code2name(13));
    EXPECT_EQ(lumo::LumoKeyCode::SPACE.toString(), "SPACE");
}
