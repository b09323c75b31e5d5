/*
 * Tests the controller registry, the binding records and the joystick input that reads one through
 * the other, using simulated controllers. A test adds a controller or changes a control on the
 * headless backend and steps it; the registry then sees the change, and the input compares the
 * control with the binding in its record. The registry and the mobile settings are shared by the
 * whole process, so the fixture clears them around each test. The last two tests need no backend
 * and check the record's plain form and the shortening of names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mob/data/ExtendConfig.h"
#include "mob/data/JoyStickConfigVO.h"
#include "mob/input/GameJoystickInput.h"
#include "mob/utils/JoySticker.h"
#include "rt/HeadlessBackend.h"
#include "rt/Json.h"
#include "rt/Log.h"

using qarn::ExtendConfig;
using qarn::GameJoystickInput;
using qarn::JoyStickConfigVO;
using qarn::JoySticker;

namespace {

std::vector<std::string> ids(const std::vector<rt::GameInputDevicePtr>& devices) {
    std::vector<std::string> out;
    for (const auto& d : devices) out.push_back(d->id());
    return out;
}

}  // namespace

// A headless runtime with controller support, the registry listening to it and the mobile
// settings' controller choices cleared.
class GamepadTest : public ::testing::Test {
protected:
    // The settings' records are overwritten in place with the plain form of a fresh record, which
    // also clears the device id, so the same record objects stay in use.
    void SetUp() override {
        JoySticker::dispose();
        auto& settings = *ExtendConfig::I();
        settings.joy1Config->readObj(rt::make<JoyStickConfigVO>()->toObj());
        settings.joyMenuConfig->readObj(rt::make<JoyStickConfigVO>()->toObj());
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previousSink = rt::Log::setSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        JoySticker::dispose();
        rt::Log::setSink(previousSink);
    }
    // A connected, registered controller.
    rt::GameInputDevicePtr plug(const std::string& id, std::vector<rt::GameInputDevice::ControlSpec> controls = {}) {
        // The new controller reaches the registry only with the step, so a test that adds one
        // directly has to step by itself.
        auto device = app.addController(id, "Pad " + id, std::move(controls));
        app.step();
        return device;
    }
    // The step makes the new value readable; without it a query would still answer from the old
    // one.
    void set(const std::string& id, int index, double value) {
        app.controllerValue(id, index, value);
        app.step();
    }
    // Matches whole lines only, so an expected line has to be given in full.
    bool logged(std::string_view line) const {
        for (const auto& l : log)
            if (l == line) return true;
        return false;
    }

    rt::HeadlessBackend app{{.width = 64, .height = 48, .frameRate = 30}};
    rt::Log::Sink previousSink;
    std::vector<std::string> log;
};

// The limit counts connected controllers, not registered ones. With a and b registered, c is the
// third and is left out, yet it goes on counting: when a leaves and returns, b and c are still
// there, a makes three and is refused.
TEST_F(GamepadTest, ControllersRegisterWhileFewerThanThreeAreConnected) {
    JoySticker::initlize();
    ASSERT_TRUE(JoySticker::started());
    plug("a");
    plug("b");
    auto c = plug("c");
    EXPECT_EQ(ids(JoySticker::getAllDeivces()), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(JoySticker::isActive("c")) << "the third connected controller is not registered";
    EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(logged("JoySticker.deviceAdded : id c, name Pad c, enabled false, 21 controls: AXIS_LEFT_X "
                       "AXIS_LEFT_Y AXIS_RIGHT_X AXIS_RIGHT_Y BUTTON_A BUTTON_B BUTTON_X BUTTON_Y "
                       "BUTTON_LEFT_SHOULDER BUTTON_RIGHT_SHOULDER TRIGGER_LEFT TRIGGER_RIGHT BUTTON_BACK "
                       "BUTTON_START BUTTON_LEFT_STICK BUTTON_RIGHT_STICK DPAD_UP DPAD_DOWN DPAD_LEFT DPAD_RIGHT "
                       "BUTTON_GUIDE"));

    app.removeController("a");
    app.step();
    EXPECT_EQ(ids(JoySticker::getAllDeivces()), (std::vector<std::string>{"b"}));
    EXPECT_FALSE(JoySticker::isActive("a"));
    EXPECT_FALSE(JoySticker::isActive("c")) << "stays unregistered when another goes";
    set("a", 4, 1);
    EXPECT_FALSE(JoySticker::isDownAnyKey("a"));

    plug("a");
    EXPECT_EQ(ids(JoySticker::getAllDeivces()), (std::vector<std::string>{"b"}))
        << "plugged in again while b and c are connected: the count is 3";
    // With a and c gone only b is connected, so a comes back as the second and is registered. It
    // goes to the end of the list, behind b.
    app.removeController("a");
    app.removeController("c");
    app.step();
    auto back = plug("a");
    EXPECT_EQ(ids(JoySticker::getAllDeivces()), (std::vector<std::string>{"b", "a"}));
    // Positions count from 0, so 1 is the second registered controller; positions outside the list
    // give no id.
    EXPECT_EQ(JoySticker::getDeviceId(1), "a");
    EXPECT_EQ(JoySticker::getDeviceId(2), std::nullopt);
    EXPECT_EQ(JoySticker::getDeviceId(-1), std::nullopt);
    set("a", 4, 1);
    EXPECT_TRUE(JoySticker::isDownAnyKey("a")) << "registered under its id again";

    // A controller that becomes unusable is dropped and disabled like one that was unplugged,
    // though it was never removed from the backend.
    app.controllerUnusable(back);
    app.step();
    EXPECT_EQ(ids(JoySticker::getAllDeivces()), (std::vector<std::string>{"b"}));
    EXPECT_FALSE(back->enabled());
    EXPECT_FALSE(JoySticker::isDownAnyKey("a"));
}

TEST_F(GamepadTest, WithoutControllerSupportTheRegistryStaysEmptyAndTriesAgainLater) {
    // Support has to be switched off before the first initlize, which then logs a message and
    // leaves the registry unstarted.
    app.input().gameInput()->setSupported(false);
    JoySticker::initlize();
    EXPECT_TRUE(logged("该平台不支持手柄！"));
    EXPECT_FALSE(JoySticker::started());
    app.addController("a", "Pad a");
    app.step();
    EXPECT_TRUE(JoySticker::getAllDeivces().empty());
    EXPECT_FALSE(JoySticker::isActive("a"));
    EXPECT_EQ(JoySticker::getDownKey("a", false), nullptr);

    app.input().gameInput()->setSupported(true);
    // Initialising a joystick input starts the registry if it has not started yet, so support that
    // appears later is picked up here. Controller a, added in the meantime, is not listed
    // afterwards; b, plugged in after the start, is.
    auto joy = rt::make<GameJoystickInput>(1);
    joy->initlize(app.stage());
    EXPECT_TRUE(JoySticker::started());
    plug("b");
    EXPECT_EQ(ids(JoySticker::getAllDeivces()), (std::vector<std::string>{"b"}));
}

TEST_F(GamepadTest, KeysArePressedBeyondHalfWayOnTheBindingsSide) {
    JoySticker::initlize();
    plug("p");
    auto config = rt::make<JoyStickConfigVO>();
    auto joy = rt::make<GameJoystickInput>(1);
    joy->setConfig(config);
    using Query = bool (GameJoystickInput::*)();
    const std::vector<std::pair<const char*, Query>> queries = {
        {"anyKey", &GameJoystickInput::anyKey}, {"back", &GameJoystickInput::back},
        {"select", &GameJoystickInput::select}, {"up", &GameJoystickInput::up},
        {"down", &GameJoystickInput::down},     {"left", &GameJoystickInput::left},
        {"right", &GameJoystickInput::right},   {"attack", &GameJoystickInput::attack},
        {"jump", &GameJoystickInput::jump},     {"dash", &GameJoystickInput::dash},
        {"skill", &GameJoystickInput::skill},   {"superSkill", &GameJoystickInput::superSkill},
        {"special", &GameJoystickInput::special}, {"wankai", &GameJoystickInput::wankai}};
    // Joins the names of all pressed queries in table order, so one string comparison also catches
    // a key that answers when it should not.
    auto held = [&] {
        std::string keys;
        for (const auto& [name, query] : queries)
            if ((joy.get()->*query)()) keys += std::string(keys.empty() ? "" : " ") + name;
        return keys;
    };

    set("p", 4, 1);
    EXPECT_EQ(held(), "") << "a record without a controller answers nothing";
    set("p", 4, 0);
    // Writes the id into the shared record, so the input and whoever else holds the config see the
    // same device.
    joy->setDeviceId("p");
    EXPECT_EQ(config->deviceId, "p") << "the device id is the record's own";

    struct Case {
        int control;
        double value;
        const char* keys;
    };
    // The threshold is strict: 0.5 on control 1 presses nothing, while 0.6 is up and -0.6 is down.
    // Control 4 serves both select and jump, and back answers to control 12 as well as 13. anyKey
    // accompanies every pressed binding.
    const std::vector<Case> cases = {
        {1, 0.6, "anyKey up"},       {1, -0.6, "anyKey down"},   {1, 0.5, ""},
        {1, -0.5, ""},               {0, -1, "anyKey left"},      {19, 1, "anyKey right"},
        {4, 1, "anyKey select jump"}, {12, 1, "anyKey back"},    {13, 1, "anyKey back"},
        {10, 0.51, "anyKey wankai"}, {9, 1, "anyKey superSkill"}, {8, 1, "anyKey special"},
        {6, 1, "anyKey attack"},     {5, 1, "anyKey dash"},       {7, 1, "anyKey skill"},
    };
    // Each control goes back to 0 before the next case, so presses do not pile up.
    for (const Case& c : cases) {
        set("p", c.control, c.value);
        EXPECT_EQ(held(), c.keys) << "control " << c.control << " at " << c.value;
        set("p", c.control, 0);
    }

    joy->setEnabled(false);
    set("p", 6, 1);
    EXPECT_TRUE(joy->attack()) << "disabled for the facade, still read for the LAN input";
    set("p", 6, 0);

    // The input reads the record live, so changing the binding takes effect without another
    // setConfig. Control 6 stays at 1 for both checks: direction 0 matches nothing and -1 wants
    // the negative side.
    config->attack->value = 0;
    set("p", 6, 1);
    EXPECT_FALSE(joy->attack()) << "direction 0 is never pressed";
    config->attack->value = -1;
    EXPECT_FALSE(joy->attack()) << "the other side";
    // An object that is not a config record leaves the input with no record, so no key answers and
    // there is no device id.
    joy->setConfig(rt::make<rt::Object>());
    EXPECT_EQ(held(), "");
    EXPECT_EQ(joy->getDeviceId(), std::nullopt);
}

TEST_F(GamepadTest, ABindingPastTheLastControlIsNeverPressed) {
    JoySticker::initlize();
    // Twenty controls have the indexes 0 to 19. All are set to 1, so a false answer for 20 or -1
    // comes from the index and not from a control at rest.
    std::vector<rt::GameInputDevice::ControlSpec> twenty(20, {"BUTTON", -1, 1});
    plug("short", twenty);
    for (int i = 0; i < 20; ++i) app.controllerValue("short", i, 1);
    app.step();
    EXPECT_FALSE(JoySticker::isDown("short", qarn::JoyStickSetVO(20, 1)));
    EXPECT_FALSE(JoySticker::isDown("short", qarn::JoyStickSetVO(-1, 1)));
    EXPECT_TRUE(JoySticker::isDown("short", qarn::JoyStickSetVO(19, 1)));
    EXPECT_FALSE(JoySticker::isDown(std::nullopt, qarn::JoyStickSetVO(19, 1)));
}

// The registry remembers the last reported key, and just-down mode stays silent while the pressed
// key equals it. Releasing does not clear the memory: 6 is reported once, and pressing it again
// gives nothing until another control has been reported.
TEST_F(GamepadTest, JustDownReportsAControlOnceUntilAnotherIsReported) {
    JoySticker::initlize();
    plug("p");
    EXPECT_EQ(JoySticker::getDownKey("p", true), nullptr) << "nothing pressed";
    set("p", 6, 1);
    auto first = JoySticker::getDownKey("p", true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 6);
    EXPECT_EQ(first->value, 1);
    EXPECT_EQ(JoySticker::getDownKey("p", true), nullptr) << "held: not again";
    EXPECT_EQ(JoySticker::getDownKey("p", false), first) << "held mode answers the remembered key";
    set("p", 6, 0);
    EXPECT_EQ(JoySticker::getDownKey("p", true), nullptr);
    set("p", 6, 1);
    EXPECT_EQ(JoySticker::getDownKey("p", true), nullptr) << "pressed again: still the remembered key";
    set("p", 6, 0);
    set("p", 1, -0.8);
    auto stick = JoySticker::getDownKey("p", true);
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->id, 1);
    // The reported value is the direction, not the reading: -0.8 becomes -1, ready to serve as a
    // binding.
    EXPECT_EQ(stick->value, -1);
    set("p", 1, 0);
    set("p", 6, 1);
    set("p", 4, 1);
    // Control 1 is now the remembered key, so both 4 and 6 would count as new and the index
    // decides.
    auto lowest = JoySticker::getDownKey("p", true);
    ASSERT_NE(lowest, nullptr);
    EXPECT_EQ(lowest->id, 4) << "the lowest pressed index wins";
    EXPECT_EQ(JoySticker::getDownKey("ghost", false), nullptr);
}

TEST_F(GamepadTest, TheFirstControllerBecomesPlayerOnesUnlessOneIsSavedOrChosen) {
    auto& settings = *ExtendConfig::I();
    JoySticker::initlize();
    // An empty save leaves player 1 without a device id and without a recorded choice, which is
    // what lets the first controller be assigned.
    settings.readSaveObj(rt::make<rt::Object>());  // settings read before any controller
    EXPECT_EQ(settings.joy1Config->deviceId, std::nullopt);
    plug("first");
    plug("second");
    EXPECT_EQ(settings.joy1Config->deviceId, "first");
    // The menu's record ends up with player 1's device id here and in both saves below, although
    // those saves name only joy_p1.
    EXPECT_EQ(settings.joyMenuConfig->deviceId, "first");
    EXPECT_TRUE(logged("initDefaultDevices"));

    JoySticker::dispose();
    JoySticker::initlize();
    // The null id alone would look like a fresh install; deviceIsSet marks it as a decision, so it
    // is kept.
    settings.readSaveObj(rt::Json::parse(R"({"joy_p1":{"deviceId":null,"deviceIsSet":true}})").toObject());
    plug("third");
    EXPECT_EQ(settings.joy1Config->deviceId, std::nullopt) << "the player chose no controller";
    EXPECT_EQ(settings.joyMenuConfig->deviceId, std::nullopt);

    settings.readSaveObj(rt::Json::parse(R"({"joy_p1":{"deviceId":"saved","deviceIsSet":false}})").toObject());
    app.removeController("third");
    app.step();
    plug("fourth");
    EXPECT_EQ(settings.joy1Config->deviceId, "saved") << "a saved id is never replaced";
    EXPECT_EQ(settings.joyMenuConfig->deviceId, "saved");
}

TEST(JoyStickConfig, ThePlainFormRoundTripsAndIgnoresStrangeKeys) {
    auto edited = rt::make<JoyStickConfigVO>();
    edited->deviceId = "pad";
    edited->deviceIsSet = true;
    edited->up2->id = 3;
    edited->up2->value = -0.5;
    edited->select->id = 2;
    auto fresh = rt::make<JoyStickConfigVO>();
    fresh->readObj(rt::Value(edited->toObj()));
    // Comparing the whole text covers every field and the field order, not just the edited ones.
    EXPECT_EQ(rt::Json::stringify(rt::Value(fresh->toObj())), rt::Json::stringify(rt::Value(edited->toObj())));
    EXPECT_NE(fresh->up2, edited->up2) << "bindings are copied, not shared";
    EXPECT_EQ(fresh->toObj()->get("up2").toObject()->get("value"), rt::Value(-0.5));

    // Values of the wrong type and unknown keys are skipped and the old content stays. A partial
    // binding changes only what it names: down gets value -1 and keeps its id 17.
    fresh->readObj(rt::Json::parse(R"({"deviceId":5,"deviceIsSet":"yes","up2":7,"banana":{"id":1},"down":{"value":-1}})"));
    EXPECT_EQ(fresh->deviceId, "pad");
    EXPECT_TRUE(fresh->deviceIsSet);
    EXPECT_EQ(fresh->up2->id, 3);
    EXPECT_EQ(fresh->down->id, 17);
    EXPECT_EQ(fresh->down->value, -1);
    // Reading an undefined value changes nothing, so a missing entry in a save does no harm to the
    // record.
    fresh->readObj(rt::Value());
    EXPECT_EQ(fresh->deviceId, "pad");

    auto defaults = rt::make<JoyStickConfigVO>()->toObj();
    std::vector<std::string> keys;
    for (const auto& [k, v] : defaults->fields()) keys.push_back(k);
    // These names and their order are the saved form, so renaming one, "waikai" included, would
    // make existing saves lose that binding.
    EXPECT_EQ(keys, (std::vector<std::string>{"deviceId", "deviceIsSet", "up2", "down2", "left2", "right2", "up",
                                              "down", "left", "right", "attack", "jump", "dash", "skill",
                                              "superSkill", "special", "waikai", "back", "select"}));
    EXPECT_TRUE(defaults->get("deviceId").isNull());
}

TEST(JoyStickerNames, LongNamesAreCutWhereShown) {
    struct Case {
        std::string name;
        size_t max;
        std::string shown;
    };
    // A name is cut as soon as it reaches the limit, not only beyond it: 15 characters at limit 15
    // get the dots, 14 do not. Length is counted in characters, not bytes, so the sixteen Chinese
    // characters, three bytes each in UTF-8, keep their first fifteen.
    const std::vector<Case> cases = {
        {"Wireless Gamepad Pro X2 B", 15, "Wireless Gamepa..."},
        {"Wireless Gamepad Pro X2 B", 45, "Wireless Gamepad Pro X2 B"},
        {"Fifteen chars!!", 15, "Fifteen chars!!..."},
        {"Fourteen chars", 15, "Fourteen chars"},
        {"手柄手柄手柄手柄手柄手柄手柄手柄", 15, "手柄手柄手柄手柄手柄手柄手柄手..."},
    };
    for (const Case& c : cases) EXPECT_EQ(JoySticker::cutName(c.name, c.max), c.shown) << c.name;
    EXPECT_EQ(JoySticker::NAME_LABEL_CHARS, 15u);
    EXPECT_EQ(JoySticker::NAME_CAPTION_CHARS, 45u);
}
