// The gamepad binding page with the phone's platform layer installed. One test takes a
// controller the whole real way: a virtual controller attached through SDL reaches the
// game through the window backend's game-controller input, drives the settings screen to
// the page, is taught its keys there, saved with the settings, read back from the file,
// and walks player 1's fighter with the key it was taught. The others drive the page with
// controllers the platform reports directly.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "interfaces/GameInterface.h"
#include "interfaces/SetBtnEvent.h"
#include "mob/GameInterfaceManager.h"
#include "mob/data/ExtendConfig.h"
#include "mob/data/SettingsFile.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "mob/input/InputManager.h"
#include "mob/utils/JoySticker.h"
#include "mob/views/JoyStickSetUI.h"
#include "rt/File.h"
#include "rt/Json.h"
#include "rt/Navigate.h"
#include "rt/WindowBackend.h"
#include "state/MenuState.h"
#include "state/SettingState.h"
#include "support/ScreenWalk.h"
#include "support/StartedGame.h"
#include "support/WholeFight.h"
#include "ui/GameUI.h"
#include "ui/dialog/AlertUI.h"
#include "utils/URL.h"

namespace fs = std::filesystem;
using qarn::ExtendConfig;
using qarn::JoyStickConfigVO;
using qarn::JoySticker;
using qarn::JoyStickSetUI;

namespace {

// The phone's platform layer is installed before anything makes the engine's settings,
// as the entry point does.
const bool installed = [] {
    qarn::GameInterface::instance = rt::make<qarn::GameInterfaceManager>();
    return true;
}();

// Player 1's record back to a fresh one: no controller, default keys.
void forgetPlayerOne() {
    ExtendConfig::I()->joy1Config->readObj(rt::make<JoyStickConfigVO>()->toObj());
    ExtendConfig::I()->joyMenuConfig->readObj(rt::make<JoyStickConfigVO>()->toObj());
}

// The engine started on the headless backend with a window backend beside it on SDL's
// dummy video driver, which brings SDL's game controllers in; the settings file in a
// folder of the test's own.
class GamepadPage : public testing::Test {
protected:
    static rt::HeadlessBackend& app() { return testsupport::headlessApp(); }

    static void SetUpTestSuite() {
        storage = fs::temp_directory_path() / ("qarn-gamepad-" + std::to_string(::getpid()));
        fs::remove_all(storage);
        rt::File::setStorageFolder(storage);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The dummy window never has the focus, which SDL otherwise waits for.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        try {
            window = std::make_unique<rt::WindowBackend>(app().runtime(), rt::WindowBackend::Options{});
        } catch (const std::runtime_error& e) {
            windowFailure = e.what();
        }
        testsupport::startedGame(app());
    }
    static void TearDownTestSuite() {
        window.reset();
        fs::remove_all(storage);
    }
    void SetUp() override {
        ASSERT_TRUE(qarn::MainGame::I());
        ASSERT_TRUE(JoySticker::started());
        forgetPlayerOne();
    }
    void TearDown() override {
        qarn::GameUI::closeAlert();
        for (const auto& id : plugged) app().removeController(id);
        plugged.clear();
        frames(2);
        forgetPlayerOne();
    }

    // One frame, with SDL's pending events fed to the window backend first.
    static void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            SDL_Event e;
            if (window)
                while (SDL_PollEvent(&e)) window->handle(e);
            app().step();
        }
    }
    static bool until(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i) frames();
        return done();
    }
    // A controller the platform reports, with the standard layout.
    rt::GameInputDevicePtr plug(const std::string& id, const std::string& name = "Test Pad") {
        auto device = app().addController(id, name);
        plugged.push_back(id);
        frames();
        return device;
    }
    void control(const std::string& id, int index, double value) {
        app().controllerValue(id, index, value);
        frames();
    }
    // Presses a control for two frames and lets it go for two.
    void tap(const std::string& id, int index, double value = 1) {
        control(id, index, value);
        frames();
        control(id, index, 0);
        frames();
    }
    // The page on its own over the stage, editing player 1's record.
    std::shared_ptr<JoyStickSetUI> page() {
        auto p = rt::make<JoyStickSetUI>();
        p->setConfig(1, ExtendConfig::I()->joy1Config);
        app().stage()->addChild(p->getUI());
        p->fadIn();
        pages.push_back(p);
        return p;
    }
    static void choose(JoyStickSetUI& p, const std::string& label) {
        for (const auto& row : p.list()->rows())
            if (row->label() == label) return row->select();
        ADD_FAILURE() << "no row " << label;
    }
    static std::string alertText() {
        auto alert = qarn::GameUI::alertUI();
        return alert ? alert->enText()->text() : "";
    }
    static std::vector<std::string> labels(const qarn::SetBtn& row) {
        std::vector<std::string> out;
        const rt::Value first = row.getOption() ? row.getOption()->value : rt::Value();
        auto& r = const_cast<qarn::SetBtn&>(row);
        do {
            out.push_back(r.getOption()->label);
            r.nextOption();
        } while (!(r.getOption()->value == first));
        return out;
    }

    static inline fs::path storage;
    static inline std::unique_ptr<rt::WindowBackend> window;
    static inline std::string windowFailure;
    std::vector<std::string> plugged;
    std::vector<std::shared_ptr<JoyStickSetUI>> pages;

public:
    ~GamepadPage() override {
        for (const auto& p : pages) {
            p->destory();
            if (auto holder = p->getUI()->parent()) holder->removeChild(p->getUI());
        }
    }
};

// SDL's virtual controller: its buttons and axes in SDL's game-controller order.
class VirtualPad {
public:
    VirtualPad() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// The controls of the game's standard layout that the test teaches.
constexpr int PAD_RIGHT = 19, BUTTON_Y = 7;

TEST_F(GamepadPage, AVirtualControllerIsTaughtOnThePageSavedAndWalksPlayerOneAfterARestart) {
    if (!window) GTEST_SKIP() << windowFailure;
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    ASSERT_TRUE(until([] { return JoySticker::getAllDeivces().size() == 1; }));
    const std::string id = JoySticker::getAllDeivces().front()->id();
    EXPECT_EQ(ExtendConfig::I()->joy1Config->deviceId, id) << "the first controller becomes player 1's";
    EXPECT_EQ(ExtendConfig::I()->joyMenuConfig->deviceId, id) << "and the menus follow it";

    const auto press = [&](SDL_GameControllerButton b) {
        pad.button(b, true);
        frames(2);
        pad.button(b, false);
        frames(2);
    };
    const auto push = [&](SDL_GameControllerAxis a, int16_t value) {
        pad.axis(a, value);
        frames(2);
        pad.axis(a, 0);
        frames(2);
    };

    // The title's OPTION entry, then the settings list's last row but APPLY, by the pad.
    qarn::MainGame::I()->goOption();
    auto settings = testsupport::waitForScreen<qarn::SettingState>(app(), 90);
    ASSERT_TRUE(settings);
    frames(15);
    auto& list = *settings->list();
    const int gamepadRow = static_cast<int>(list.rows().size()) - 2;
    ASSERT_EQ(list.rows()[static_cast<size_t>(gamepadRow)]->label(), "GAMEPAD SET");
    for (int i = 0; i < 12 && list.arrowIndex() != gamepadRow; ++i) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(list.arrowIndex(), gamepadRow);
    press(SDL_CONTROLLER_BUTTON_A);
    auto page = std::dynamic_pointer_cast<JoyStickSetUI>(settings->innerPage());
    ASSERT_TRUE(page) << "the row opens the gamepad page";
    EXPECT_EQ(page->list()->rows()[0]->getOption()->value.toString(), id) << "USE JOY shows player 1's controller";
    frames(10);

    // SET ALL, chosen with A, which is still held as learning begins.
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(page->list()->arrowIndex(), 1);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    frames(2);
    ASSERT_TRUE(page->learning());
    frames(3);
    EXPECT_EQ(page->setIndex(), 0) << "nothing is learnt while A is held";
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    frames(2);

    // The sticks' directions on the right stick; the pad's right button becomes the
    // special key and Y the right key.
    push(SDL_CONTROLLER_AXIS_RIGHTY, -32767);
    push(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    push(SDL_CONTROLLER_AXIS_RIGHTX, -32767);
    push(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                   SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                   SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                   SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_BACK,
                   SDL_CONTROLLER_BUTTON_START})
        press(b);
    EXPECT_FALSE(page->learning()) << "seventeen keys end the learning";
    const auto& taught = *page->editing();
    EXPECT_EQ(taught.up2->id, 3);
    EXPECT_EQ(taught.up2->value, 1) << "stick up reads positive";
    EXPECT_EQ(taught.left2->id, 2);
    EXPECT_EQ(taught.left2->value, -1);
    EXPECT_EQ(taught.right->id, BUTTON_Y);
    EXPECT_EQ(taught.special->id, PAD_RIGHT);
    EXPECT_EQ(taught.select->id, 13);
    EXPECT_EQ(ExtendConfig::I()->joy1Config->right->id, PAD_RIGHT) << "nothing changes before APPLY";
    testsupport::screenShot(app(), "mob_gamepad", "page_taught");

    // The page's APPLY (the menu keys are still the record's old ones), then the list's.
    for (int i = 0; i < 8 && page->list()->arrowIndex() != 4; ++i) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(page->list()->rows()[static_cast<size_t>(page->list()->arrowIndex())]->label(), "APPLY");
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(ExtendConfig::I()->joy1Config->right->id, BUTTON_Y);
    frames(12);
    ASSERT_TRUE(list.keyEnable) << "the settings list is back";
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(list.rows()[static_cast<size_t>(list.arrowIndex())]->label(), "APPLY");
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(testsupport::waitForScreen<qarn::MenuState>(app(), 60)) << "APPLY saves and goes to the title";

    std::ifstream file(qarn::SettingsFile::url());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto saved = rt::Json::parse(text);
    const auto p1 = saved.toObject()->get("config").toObject()->get("extend_config").toObject()->get("joy_p1");
    EXPECT_EQ(p1.toObject()->get("deviceId").toString(), id);
    EXPECT_EQ(p1.toObject()->get("right").toObject()->get("id").toNumber(), BUTTON_Y);

    // A restart: the settings in memory are gone and the file is read again.
    forgetPlayerOne();
    qarn::GameData::I()->loadData();
    ASSERT_EQ(ExtendConfig::I()->joy1Config->deviceId, id);
    ASSERT_EQ(ExtendConfig::I()->joy1Config->right->id, BUTTON_Y);

    testsupport::WholeFight fight;
    ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_PEOPLE, {testsupport::TEST_FIGHTER}, {testsupport::TEST_FIGHTER}));
    ASSERT_EQ(fight.start(), "");
    ASSERT_TRUE(fight.untilFightersAct());
    const double start = fight.p1()->x();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    frames(15);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    frames(5);
    EXPECT_DOUBLE_EQ(fight.p1()->x(), start) << "the old right button does not walk";
    pad.button(SDL_CONTROLLER_BUTTON_Y, true);
    frames(15);
    testsupport::screenShot(app(), "mob_gamepad", "fight_walking");
    pad.button(SDL_CONTROLLER_BUTTON_Y, false);
    frames(2);
    EXPECT_GT(fight.p1()->x(), start + 20) << "the taught right key walks player 1 forward";
}

TEST_F(GamepadPage, WithoutAControllerOnlyNoneIsOfferedAndSetAllAlerts) {
    auto p = page();
    ASSERT_EQ(p->list()->rows().size(), 6u);
    std::vector<std::string> rows;
    for (const auto& row : p->list()->rows()) rows.push_back(row->label());
    EXPECT_EQ(rows, (std::vector<std::string>{"USE JOY", "SET ALL", "SET DEFAULT", "BUY JOY", "APPLY", "CANCEL"}));
    EXPECT_EQ(labels(*p->list()->rows()[0]), (std::vector<std::string>{"NONE"}));
    choose(*p, "SET ALL");
    EXPECT_FALSE(p->learning());
    EXPECT_EQ(alertText(), "NO JOYSTICK CONNECT");
    EXPECT_EQ(qarn::GameUI::alertUI()->cnText()->text(), "未检测到可用的手柄");

    // The menu's back leaves the page as CANCEL does, but not from under the alert.
    bool cancelled = false;
    p->addEventListener(qarn::SetBtnEvent::CANCEL_SET, [&cancelled](rt::Event&) { cancelled = true; });
    auto back = [] {
        qarn::InputManager::I()->screen_menu->setDown("back", true);
        frames();
        qarn::InputManager::I()->screen_menu->setDown("back", false);
        frames();
    };
    back();
    EXPECT_FALSE(cancelled) << "back belongs to the alert above the page";
    qarn::GameUI::closeAlert();
    back();
    EXPECT_TRUE(cancelled);
}

TEST_F(GamepadPage, ControllersAreListedByNameCutWhenLongAndTheRecordsOwnShowsFirst) {
    plug("pad-a", "Short Pad");
    plug("pad-b", "A Very Long Pad Name 22");
    ExtendConfig::I()->joy1Config->deviceId = "pad-b";
    auto p = page();
    const auto& row = *p->list()->rows()[0];
    EXPECT_EQ(row.getOption()->value.toString(), "pad-b");
    EXPECT_EQ(row.getOption()->label, "A Very Long Pad...");
    EXPECT_EQ(row.getOption()->cn, "A Very Long Pad Name 22");
    EXPECT_EQ(labels(row), (std::vector<std::string>{"A Very Long Pad...", "NONE", "Short Pad"}));
}

TEST_F(GamepadPage, LearningWaitsForAReleaseAndTakesEachControlOnlyOnceInARow) {
    plug("pad-a");
    ASSERT_EQ(ExtendConfig::I()->joy1Config->deviceId, "pad-a");
    auto p = page();
    control("pad-a", 6, 1);  // held as SET ALL is chosen
    choose(*p, "SET ALL");
    ASSERT_TRUE(p->learning());
    EXPECT_FALSE(p->list()->keyEnable) << "the list ignores input while learning";
    ASSERT_TRUE(p->dialog());
    EXPECT_TRUE(p->dialog()->isShow);
    EXPECT_EQ(p->dialog()->keyName()->text(), "UP roker");
    frames(3);
    EXPECT_EQ(p->setIndex(), 0) << "a held control is no key";
    control("pad-a", 6, 0);
    frames();

    tap("pad-a", 8);
    EXPECT_EQ(p->setIndex(), 1);
    EXPECT_EQ(p->editing()->up2->id, 8);
    EXPECT_EQ(p->dialog()->keyName()->text(), "DOWN roker");
    tap("pad-a", 8);
    EXPECT_EQ(p->setIndex(), 1) << "the control just learnt again fills nothing";
    tap("pad-a", 1, -0.6);
    EXPECT_EQ(p->setIndex(), 2);
    EXPECT_EQ(p->editing()->down2->id, 1);
    EXPECT_EQ(p->editing()->down2->value, -1);
    EXPECT_EQ(ExtendConfig::I()->joy1Config->up2->id, 1) << "the record itself waits for APPLY";
}

TEST_F(GamepadPage, DefaultsThenCancelKeepTheRecordAndDefaultsThenApplyKeepTheController) {
    plug("pad-a");
    auto& record = *ExtendConfig::I()->joy1Config;
    record.attack->id = 11;
    record.deviceIsSet = true;

    auto p = page();
    choose(*p, "SET DEFAULT");
    EXPECT_EQ(alertText(), "SET JOYSTICK DEFAULT SUCCESS");
    EXPECT_EQ(p->editing()->attack->id, 6);
    choose(*p, "CANCEL");
    EXPECT_EQ(record.attack->id, 11);
    EXPECT_TRUE(record.deviceIsSet);

    auto again = page();
    choose(*again, "SET DEFAULT");
    choose(*again, "APPLY");
    EXPECT_EQ(record.attack->id, 6);
    EXPECT_EQ(record.deviceId, "pad-a");
    EXPECT_FALSE(record.deviceIsSet);
}

TEST_F(GamepadPage, ChoosingNoneLeavesPlayerOneWithoutAController) {
    plug("pad-a");
    auto p = page();
    auto& row = *p->list()->rows()[0];
    ASSERT_EQ(row.getOption()->value.toString(), "pad-a");
    row.prevOption();
    ASSERT_EQ(row.getOption()->label, "NONE");
    choose(*p, "APPLY");
    const auto& record = *ExtendConfig::I()->joy1Config;
    EXPECT_FALSE(record.deviceId);
    EXPECT_TRUE(record.deviceIsSet) << "so no default controller comes back";
    EXPECT_FALSE(ExtendConfig::I()->joyMenuConfig->deviceId);
    control("pad-a", 6, 1);
    EXPECT_FALSE(qarn::InputManager::I()->joy_p1->attack());
    control("pad-a", 6, 0);
}

TEST_F(GamepadPage, AControllerRemovedWhileLearningEndsItWithTheAlert) {
    plug("pad-a");
    auto p = page();
    choose(*p, "SET ALL");
    ASSERT_TRUE(p->learning());
    app().removeController("pad-a");
    plugged.clear();
    frames(2);
    EXPECT_FALSE(p->learning());
    EXPECT_FALSE(p->dialog()->isShow);
    EXPECT_TRUE(p->list()->keyEnable) << "the list takes input again";
    EXPECT_EQ(alertText(), "NO JOYSTICK CONNECT");
}

// The keyboard's Escape ends a SET ALL and puts back what it taught; the last control of
// a whole SET ALL, held on, does not start it again once the list takes keys.
TEST_F(GamepadPage, EscapeEndsLearningWithTheBindingsAsTheyWereAndTheLastControlStartsNothing) {
    qarn::MainGame::I()->stageCtrl()->clean();  // no title switching the input off meanwhile
    plug("pad-a");
    auto p = page();
    const int up2 = p->editing()->up2->id;
    choose(*p, "SET ALL");
    ASSERT_TRUE(p->learning());
    frames();
    tap("pad-a", 8);
    ASSERT_EQ(p->editing()->up2->id, 8);
    app().keyDown(27);
    frames();
    app().keyUp(27);
    frames(2);
    EXPECT_FALSE(p->learning());
    EXPECT_FALSE(p->dialog()->isShow);
    EXPECT_EQ(p->editing()->up2->id, up2) << "the binding SET ALL changed is put back";
    EXPECT_TRUE(p->list()->keyEnable);

    // The menus choose with the controller's jump button (A).
    const int menuSelect = ExtendConfig::I()->joyMenuConfig->jump->id;
    choose(*p, "SET ALL");
    ASSERT_TRUE(p->learning());
    frames();
    for (int i = 0; i < 16; ++i) tap("pad-a", i % 2 ? menuSelect + 1 : menuSelect);  // A and B in turn, B last
    ASSERT_TRUE(p->learning());
    control("pad-a", menuSelect, 1);  // A, held on, is the seventeenth
    frames(3);
    EXPECT_FALSE(p->learning());
    EXPECT_FALSE(p->list()->keyEnable) << "the list waits for the control to be let go";
    control("pad-a", menuSelect, 0);
    frames(2);
    EXPECT_FALSE(p->learning()) << "the held A chose SET ALL again";
    EXPECT_TRUE(p->list()->keyEnable);
}

TEST_F(GamepadPage, BuyJoyOpensTheRecommendedControllersPage) {
    std::vector<std::string> opened;
    auto previous = rt::setURLOpener([&](std::string_view url, std::string_view) { opened.emplace_back(url); });
    auto p = page();
    choose(*p, "BUY JOY");
    rt::setURLOpener(previous);
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(qarn::URL::BUY_JOYSTICK_URL)}));
}

}  // namespace
