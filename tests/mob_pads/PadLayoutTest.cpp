// The fight pad's layout and auto-hide, the select-screen pad and the router's tap
// registry, on an 800 × 600 device screen without a fight.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "data/GameRunDataVO.h"
#include "data/GameRunFighterGroup.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "mob/data/ExtendConfig.h"
#include "mob/input/InputManager.h"
#include "mob/screenpad/ScreenPadEvent.h"
#include "mob/screenpad/ScreenPadGame.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/screenpad/ScreenPadSelectFighter.h"
#include "mob/screenpad/ScreenPadUtils.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Capabilities.h"
#include "rt/File.h"
#include "rt/HeadlessBackend.h"
#include "rt/Json.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/TouchEvent.h"
#include "support/FightPadTouches.h"
#include "support/TraceCapture.h"

namespace fs = std::filesystem;
using qarn::ExtendConfig;
using qarn::InputManager;
using qarn::ScreenPadGame;
using qarn::ScreenPadManager;

namespace {

using Places = std::map<std::string, rt::Point>;

// Each test gets its own headless backend, host sprite and scaler, but the pad settings, input
// devices, picture scale and pad manager are shared by the whole process. SetUp and TearDown
// therefore put the shared parts into a known state, and a test that changes others, such as the
// screen mode, restores them itself. Tests write through pad() first and build a pad afterwards,
// since the settings take effect when the buttons are built.
class PadRig : public testing::Test {
protected:
    void SetUp() override {
        app.stage()->fullScreenWidth = 800;
        app.stage()->fullScreenHeight = 600;
        app.stage()->addChild(host);
        scaler->attach(app.stage());
        qarn::ScreenPadUtils::scale = 1;  // the pictures at their drawn size, whatever ran before
    }
    void TearDown() override {
        // The default settings are written out and read back into the shared object, which stays
        // the same object, so a joyMode, joySet or auto-hide switch changed by one test does not
        // reach the next.
        pad()->readObj(rt::Value(rt::make<qarn::ScreenPadConfigVO>()->toObj()));
        ScreenPadManager::destory();
    }
    // The pointer is borrowed from ExtendConfig, which keeps ownership; callers use it at once and
    // do not store it.
    static qarn::ScreenPadConfigVO* pad() { return ExtendConfig::I()->screenPadConfig.get(); }
    qarn::ScreenPadGamePtr buildPad() {
        return rt::make<ScreenPadGame>(app.stage(), std::vector{InputManager::I()->screen_p1},
                                       InputManager::I()->screen_menu);
    }
    // Takes a copy of each button's position under a readable key, so a result still holds the old
    // places after the pad is rebuilt. Buttons that end up with the same key would share one
    // entry.
    static Places places(const ScreenPadGame& p) {
        Places out;
        auto data = p.getBtnPosData();
        for (const auto& b : p.getBtns()) {
            // An id whose text is "back" is the pause button, any other string id names itself,
            // and an id that is not a string stands for the arrow.
            std::string key = b->keyId.toString() == "back" ? "back" : b->keyId.isString() ? b->keyId.toString() : "arrow";
            out[key] = {b->display->x, b->display->y};
        }
        return out;
    }
    // The names come out of a std::map, so they are in alphabetical order whatever order the
    // buttons were built in; expected lists must be sorted too.
    static std::vector<std::string> keys(const ScreenPadGame& p) {
        std::vector<std::string> out;
        for (const auto& [key, place] : places(p)) out.push_back(key);
        return out;
    }
    static rt::Value parse(const char* json) { return rt::Json::parse(json); }

    // Declaration order matters here: the scaler is constructed from host, so host has to come
    // first, and destruction in reverse order lets the backend outlive both.
    rt::HeadlessBackend app{{.width = 800, .height = 600, .frameRate = 30}};
    rt::SpritePtr host = rt::make<rt::Sprite>();
    qarn::ScreenScalerPtr scaler = rt::make<qarn::ScreenScaler>(host);
};

// A joyMode that names a preset gives nine buttons, with the pause button last in the list. The
// value 7 names none, and what remains is the arrow and the pause button.
TEST_F(PadRig, PresetsBuildTheirButtonsAndOtherModesOnlyTheArrowAndPause) {
    auto defaults = buildPad();
    EXPECT_EQ(defaults->getBtns().size(), 9u);
    EXPECT_EQ(defaults->getBtns().front()->display->alpha, 0.7);
    EXPECT_EQ(defaults->getBtns().back()->keyId.toString(), "back");
    const auto& back = *defaults->getBtns().back()->display;
    // On this 800 wide screen a button 60 wide, for example, would have to stand at (800 - 60) / 2
    // = 370.
    EXPECT_DOUBLE_EQ(back.x, (800 - back.width()) / 2) << "the pause button is centred";

    pad()->joyMode = 0;
    auto type1 = buildPad();
    EXPECT_EQ(type1->getBtns().size(), 9u);
    // Only one button is compared, which is enough to show that joyMode 0 is a different
    // arrangement from the default one.
    EXPECT_NE(places(*type1)["jump"].x, places(*defaults)["jump"].x);

    pad()->joyMode = 7;
    EXPECT_EQ(keys(*buildPad()), (std::vector<std::string>{"arrow", "back"}));
}

// Both presets on a phone, a tablet and the desktop window at two screen densities: the
// pictures are drawn at the picture scale the router gives such a screen, and no two
// buttons' discs overlap, so that each can be told apart and pressed alone.
TEST_F(PadRig, EveryPresetKeepsItsButtonsApartOnPhonesTabletsAndTheDesktop) {
    struct Screen {
        const char* name;
        int width, height;
        double dpi;
    };
    const Screen screens[] = {
        {"phone", 1920, 1080, 400}, {"tablet", 2048, 1536, 264}, {"desktop", 800, 600, 96}, {"headless", 800, 600, 72}};
    auto& caps = app.runtime().service<rt::Capabilities>();
    // The picture scale is a static that outlives this test, so its value is kept here and put
    // back after the loop.
    const double dpiBefore = caps.screenDPI, scaleBefore = qarn::ScreenPadUtils::scale;
    for (const Screen& screen : screens) {
        app.stage()->fullScreenWidth = screen.width;
        app.stage()->fullScreenHeight = screen.height;
        scaler->attach(app.stage());
        caps.screenDPI = screen.dpi;
        // pictureScale is given only the height, so the density must already be in Capabilities
        // when it is called, and the scale must be set before the pads below are built.
        qarn::ScreenPadUtils::scale = qarn::ScreenPadUtils::pictureScale(screen.height);
        // The limit is the screen height over the 600 of the design: 1080 / 600 = 1.8 for the
        // phone, 2.56 for the tablet and 1 for both 800 × 600 screens.
        EXPECT_LE(qarn::ScreenPadUtils::scale, screen.height / 600.0);
        for (int mode : {0, 1}) {
            // The trace names the screen and preset in a failure message; mode 0 is reported as
            // TYPE 1 and mode 1 as TYPE 2.
            SCOPED_TRACE(std::string(screen.name) + " TYPE " + std::to_string(mode + 1));
            pad()->joyMode = mode;
            auto p = buildPad();
            // The helper returns text and an empty string means no overlap, so a failure prints
            // what it found.
            EXPECT_EQ(testsupport::overlapping(p->getBtns()), "");
        }
    }
    // A failed EXPECT does not leave the test, so these lines also run after a failure in the
    // loop.
    caps.screenDPI = dpiBefore;
    qarn::ScreenPadUtils::scale = scaleBefore;
    app.stage()->fullScreenWidth = 800;
    app.stage()->fullScreenHeight = 600;
    scaler->attach(app.stage());
}

TEST_F(PadRig, ALayoutEntryMovesOnlyItsButtonAndKeepsThePresetScaleWithoutOne) {
    // The preset places are copied before joySet is set, because every pad built afterwards takes
    // the custom layout into account.
    const Places preset = places(*buildPad());
    pad()->joySet = parse(R"({"attack": {"x": 100, "y": 200}, "nosuch": {"x": 1, "y": 1},
                              "jump": {"x": 300, "y": 310, "scale": 2}})");
    // The layout has one entry for a button that does not exist. It has to be passed over without
    // the entries for attack and jump being lost.
    auto custom = buildPad();
    Places moved = places(*custom);
    EXPECT_EQ(moved["attack"].x, 100);
    EXPECT_EQ(moved["attack"].y, 200);
    EXPECT_EQ(moved["jump"].x, 300);
    for (const auto& b : custom->getBtns()) {
        // The fixture sets the picture scale to 1, so the preset's own scale shows up as exactly 1
        // here.
        if (b->keyId.toString() == "attack") EXPECT_EQ(b->display->scaleX, 1) << "no scale given: the preset's";
        if (b->keyId.toString() == "jump") EXPECT_EQ(b->display->scaleX, 2);
    }
    // preset.at throws when a key is missing, while moved[key] would add a place at 0, 0; a button
    // lost from either pad therefore does not go unnoticed unless its preset place is 0, 0.
    for (const char* key : {"arrow", "skill", "dash", "back"}) {
        EXPECT_EQ(moved[key].x, preset.at(key).x) << key;
        EXPECT_EQ(moved[key].y, preset.at(key).y) << key;
    }
}

TEST_F(PadRig, ASavedScaleOfAnySizeIsBoundedAndEveryButtonShowsWhole) {
    // A scale of 1e9 made the button vanish and its touch area cover the screen, so that
    // every touch pressed attack; a corner at the far edge left the picture off screen.
    pad()->joySet = parse(R"({"attack": {"x": 10, "y": 10, "scale": 1e9}, "jump": {"x": 790, "y": 590},
                              "skill": {"x": 500, "y": 100, "scale": 0.001}})");
    // The three entries test one bound each: attack is far too large, jump has its corner only 10
    // units from the right and bottom edges, and skill is far too small. They are corrected one by
    // one and the layout is kept, unlike the layouts in the next test.
    auto built = buildPad();
    for (const auto& b : built->getBtns()) {
        const auto& picture = *b->display;
        EXPECT_GE(picture.x, 0) << b->keyId.toString();
        EXPECT_GE(picture.y, 0) << b->keyId.toString();
        EXPECT_LE(picture.x + picture.width(), 800) << b->keyId.toString();
        EXPECT_LE(picture.y + picture.height(), 600) << b->keyId.toString();
        const std::string key = b->keyId.toString();
        if (key == "attack") {
            EXPECT_EQ(picture.scaleX, qarn::ScreenPadUtils::MAX_ZOOM);
            // Attack sits near the top left corner, so even at its largest allowed size its touch
            // area must not reach 600, 450, while 20, 20 is just inside its corner.
            EXPECT_FALSE(b->checkArea(600, 450)) << "a touch far from the button is not attack";
            EXPECT_TRUE(b->checkArea(20, 20));
        }
        // The requested x of 790 leaves room for 10 units, so the button moves left until its
        // right edge is exactly at 800.
        if (key == "jump") EXPECT_EQ(picture.x, 800 - picture.width()) << "pushed back onto the screen";
        if (key == "skill") EXPECT_EQ(picture.scaleX, qarn::ScreenPadUtils::MIN_SCALE);
    }
}

// A layout is taken whole or not at all. Every text below is valid JSON, so it gets through the
// parser and has to be turned down when the pad is built.
TEST_F(PadRig, ACorruptOrForeignLayoutLeavesThePresetWithATrace) {
    const Places preset = places(*buildPad());
    // The entry at 2400, 1000 comes with a usable one for jump, which shows that a good entry does
    // not survive beside a bad one.
    const char* layouts[] = {
        R"([1, 2, 3])",                                   // not a layout
        R"("attack")",                                    // a text
        R"({"attack": 5})",                               // an entry that is no record
        R"({"attack": {"x": "left", "y": 10}})",          // a coordinate that is no number
        R"({"jump": {"x": 100, "y": 100}, "attack": {"x": 2400, "y": 1000}})",  // a larger screen's
        R"({"attack": {"x": -40, "y": 10}})",             // off the left edge
        R"({"attack": {"x": 10, "y": 10, "scale": 0}})",  // no size
    };
    for (const char* layout : layouts) {
        pad()->joySet = parse(layout);
        // A new capture for each layout keeps the message of an earlier one from satisfying the
        // check for this one.
        testsupport::TraceCapture trace;
        Places built = places(*buildPad());
        EXPECT_TRUE(trace.contains("layout is ignored")) << layout;
        // The loop goes over the preset's keys, so every preset button has to be present and in
        // its old place.
        for (const auto& [key, place] : preset) {
            EXPECT_EQ(built[key].x, place.x) << layout << " " << key;
            EXPECT_EQ(built[key].y, place.y) << layout << " " << key;
        }
    }
}

TEST_F(PadRig, ACorruptLayoutInTheSettingsFileKeepsEveryOtherSetting) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("qarn-padlayout-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    rt::File::setStorageFolder(dir);
    fs::create_directories(dir);
    // The manager sets this scale for the pad it builds. The preset used for comparison has to be
    // built at the same scale, or its positions could differ for that reason alone.
    qarn::ScreenPadUtils::scale = qarn::ScreenPadUtils::pictureScale(600);  // as the router sets it
    const Places preset = places(*buildPad());
    {
        // The inner block ends the stream's life, which flushes and closes the file before
        // loadData reads it.
        std::ofstream file(dir / "qarnsave.sav");
        file << R"({"id": "qarn3.01", "config": {"AI_level": 4, "fightTime": 90, "extend_config": {
                   "screenMode": 0, "screenPadConfig": {"joyMode": 1, "joyAlpha": 0.5, "specialAutoHide": false,
                   "joySet": {"attack": {"x": 9000, "y": 9000, "scale": 1}, "jump": {"x": 20, "y": 20}}}}}})";
    }
    // Settings are loaded before the manager starts, so its pad is built from the file. The
    // capture begins after the load, so the message has to come from the pad and not from reading
    // the file.
    qarn::GameData::I()->loadData();
    testsupport::TraceCapture trace;
    ScreenPadManager::initlize(app.stage());
    auto built = ScreenPadManager::gamePad();
    EXPECT_TRUE(trace.contains("layout is ignored"));
    // Jump's entry at 20, 20 would fit the screen by itself; only attack's 9000, 9000 is out of
    // range.
    EXPECT_EQ(places(*built)["jump"].x, preset.at("jump").x) << "the whole layout goes, not just the bad entry";
    EXPECT_EQ(places(*built)["attack"].y, preset.at("attack").y);
    const auto& config = *qarn::GameData::I()->config;
    EXPECT_EQ(config.AI_level, 4);
    EXPECT_EQ(config.fightTime, 90);
    // The file holds 0 for screenMode, and SCREEN_MODE_FILL is the constant it must come back as.
    EXPECT_EQ(ExtendConfig::I()->screenMode, ExtendConfig::SCREEN_MODE_FILL);
    EXPECT_EQ(pad()->joyAlpha, 0.5);
    EXPECT_FALSE(pad()->specialAutoHide);
    EXPECT_EQ(built->getBtns().front()->display->alpha, 0.5);
    // TearDown resets only the pad's part of the extended settings, so the screen mode is put back
    // here.
    ExtendConfig::I()->screenMode = ExtendConfig::SCREEN_MODE_CENTER;
    fs::remove_all(dir);
}

// Player 1's current fighter, with gauges set by the test.
struct Fighter {
    // The fighter goes into the shared run data as player 1's current one, where the pad finds it
    // when it renders. Only one such object should exist at a time, as the destructor clears the
    // slot without looking at who is in it.
    Fighter() {
        fighter = rt::make<qarn::FighterMain>(rt::make<rt::MovieClip>(1));
        qarn::GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter = fighter;
    }
    // Clearing the slot lets later tests, such as the one without a fighter, start with none.
    ~Fighter() { qarn::GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter = nullptr; }
    qarn::FighterMainPtr fighter;
};

// A key that has no button gives false as well, the same answer as for a button that is built but
// hidden.
bool visible(const ScreenPadGame& p, const std::string& key) {
    for (const auto& b : p.getBtns())
        if (b->keyId.toString() == key) return b->display->visible;
    return false;
}

TEST_F(PadRig, TheMoveButtonsShowOnlyWhenTheirMoveCanBeUsed) {
    struct Case {
        double qi, fzqi, energy;
        int state;
        bool super, special;
    };
    // The super button appears at 100 qi: 99.9 hides it and 100 shows it. In state 0 the special
    // button follows fzqi, so 100 shows it and 0 does not. While the fighter is being hurt, fzqi 0
    // is enough if qi is 100 and energy 50, but with energy 40 the button stays hidden even at
    // fzqi 100.
    const Case cases[] = {
        {99.9, 0, 100, 0, false, false},
        {100, 0, 100, 0, true, false},
        {100, 100, 100, 0, true, true},
        {150, 100, 40, qarn::FighterActionState::HURT_ING, true, false},
        {100, 0, 50, qarn::FighterActionState::HURT_ING, true, true},
    };
    auto p = buildPad();
    Fighter f;
    for (const Case& c : cases) {
        f.fighter->qi = c.qi;
        f.fighter->fzqi = c.fzqi;
        f.fighter->energy = c.energy;
        f.fighter->actionState = c.state;
        // The flags are worked out in render from the fighter's present values, so each case needs
        // its own call after the gauges are set.
        p->render();
        EXPECT_EQ(visible(*p, "superSkill"), c.super) << c.qi;
        EXPECT_EQ(visible(*p, "special"), c.special) << c.qi << " " << c.energy << " " << c.state;
        EXPECT_FALSE(visible(*p, "wankai")) << "this fighter cannot transform";
    }
    // The switch is changed on a pad that already exists, so reBuild is called before the next
    // render. With qi at 0 the button could not show by the gauge rule.
    pad()->superSkillAutoHide = false;
    p->reBuild();
    f.fighter->qi = 0;
    p->render();
    EXPECT_TRUE(visible(*p, "superSkill")) << "with its switch off it always shows";
}

TEST_F(PadRig, WithoutAFighterNoKeyChanges) {
    auto p = buildPad();
    p->show();
    auto& p1 = *InputManager::I()->screen_p1;
    // The key is set on the device directly, so it must still be down after a touch and a render
    // if the pad leaves the device alone.
    p1.setDown("attack", true);
    const auto& btn = p->getBtns().back();
    // One unit inside the corner of the pause button's rest rectangle, so the touch does begin on
    // a button. The event goes straight to the handler without passing through the backend.
    rt::TouchEvent begin(rt::TouchEvent::TOUCH_BEGIN, 1, btn->restRect().x + 1, btn->restRect().y + 1, 0, 0);
    p->touchHandler(begin);
    p->render();
    EXPECT_TRUE(p1.attack());
    EXPECT_FALSE(p1.back());
    p->hide();
    EXPECT_FALSE(p1.attack()) << "hiding releases the device's keys";
}

TEST_F(PadRig, InEditModeAFingerDragsTheButtonItBeganOnAndTheEndReportsIt) {
    auto editor = buildPad();
    editor->showEditMode();
    std::vector<std::string> events;
    // Writes each event as its type and the button's key, or "none" if it carries no button, so
    // that order, number and target can be compared in one go.
    rt::Listener note = [&](rt::Event& e) {
        auto* pe = e.as<qarn::ScreenPadEvent>();
        events.push_back(e.type() + " " + (pe && pe->screenPadBtn ? pe->screenPadBtn->keyId.toString() : "none"));
    };
    editor->addEventListener(qarn::ScreenPadEvent::CUSTOM_MOVING, note);
    editor->addEventListener(qarn::ScreenPadEvent::CUSTOM_SELECT, note);
    // This shared pointer keeps the button alive after destory has emptied the list, which the
    // last checks depend on.
    qarn::ScreenPadBtnBasePtr pause = editor->getBtns().back();
    const double x0 = pause->display->x, y0 = pause->display->y;
    // Edit mode shows the buttons fully opaque, where the default setting gives 0.7.
    EXPECT_EQ(pause->display->alpha, 1);
    EXPECT_EQ(pause->display->parent(), app.stage());

    app.touchBegin(1, 10, 300);  // on no button
    app.touchMove(1, 20, 310);
    app.step();
    EXPECT_FALSE(editor->selectedBtn());
    EXPECT_TRUE(events.empty());
    app.touchEnd(1, 20, 310);

    // The area is copied before the drag, so the points below are all measured from where the
    // button started.
    const rt::Rectangle area = pause->hitArea();
    app.touchBegin(2, area.x + 2, area.y + 2);
    // From +2, +2 to +32, -48 the finger travels 30 right and 50 up, and the button must move by
    // just that much without jumping to the finger.
    app.touchMove(2, area.x + 32, area.y - 48);
    app.touchEnd(2, area.x + 32, area.y - 48);
    app.step();
    EXPECT_EQ(editor->selectedBtn(), pause);
    EXPECT_DOUBLE_EQ(pause->display->x, x0 + 30);
    EXPECT_DOUBLE_EQ(pause->display->y, y0 - 50);
    // The moved area starts at +30, -50, so this point lies one unit inside it. It is 49 units
    // above the old area and would miss if that had not been updated.
    EXPECT_TRUE(pause->checkArea(area.x + 31, area.y - 49)) << "the hit area follows at the drag's end";
    EXPECT_EQ(events, (std::vector<std::string>{"ScreenPadEvent_CUSTOM_MOVING back", "ScreenPadEvent_CUSTOM_SELECT back"}));
    // The position data is read after the drag, so it has to give the new place under the button's
    // own key.
    auto saved = editor->getBtnPosData()->get("back").toObject();
    EXPECT_DOUBLE_EQ(saved->get("x").toNumber(), x0 + 30);

    editor->destory();
    EXPECT_TRUE(editor->getBtns().empty());
    EXPECT_EQ(pause->display->parent(), nullptr);
    EXPECT_TRUE(pause->display->bitmapData->disposed());
    // destory must also take away the stage listeners, so a further touch may not add to the two
    // events already recorded.
    app.touchBegin(3, 400, 300);
    app.step();
    EXPECT_TRUE(events.size() == 2u) << "no edit events after destory";
}

// The member pad hides the fixture function pad() of the base class, so in these tests the name
// means the select-screen pad. It drives two devices at once, the menu's and player 1's.
class SelectPadRig : public PadRig {
protected:
    void SetUp() override {
        PadRig::SetUp();
        pad = rt::make<qarn::ScreenPadSelectFighter>(
            app.stage(), std::vector{InputManager::I()->screen_menu, InputManager::I()->screen_p1});
        pad->show();
        // The touch area is read after show, and its corner at 0, 0 is what makes 5, 5 a point on
        // the button and 700, 500 a point off it.
        area = pad->getBtns().front()->hitArea();
    }
    // Events go straight to the pad's handler, so they act at once and no app.step is needed
    // between them.
    void touch(const char* type, int id, double x, double y) {
        rt::TouchEvent e(type, id, x, y, x, y);
        pad->touchHandler(e);
    }
    // True only while both devices hold back; a false result means that at least one of them has
    // let go.
    bool backHeld() const { return InputManager::I()->screen_menu->back() && InputManager::I()->screen_p1->back(); }

    qarn::ScreenPadSelectFighterPtr pad;
    rt::Rectangle area;
};

TEST_F(SelectPadRig, BackHoldsFromTheTouchThatBeganOnItUntilThatTouchEnds) {
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.y, 0);
    touch(rt::TouchEvent::TOUCH_BEGIN, 1, 5, 5);
    EXPECT_TRUE(backHeld());
    touch(rt::TouchEvent::TOUCH_MOVE, 1, 700, 500);
    EXPECT_TRUE(backHeld()) << "sliding off keeps it held";
    touch(rt::TouchEvent::TOUCH_END, 1, 700, 500);
    EXPECT_FALSE(backHeld());

    // This finger began outside the button, so moving onto it must not press back.
    touch(rt::TouchEvent::TOUCH_BEGIN, 2, 700, 500);
    touch(rt::TouchEvent::TOUCH_MOVE, 2, 5, 5);
    EXPECT_FALSE(backHeld()) << "sliding on holds nothing";
    touch(rt::TouchEvent::TOUCH_END, 2, 5, 5);

    // Fingers 3 and 4 both begin on the button. Lifting 4 releases back although 3 is still down,
    // so holds are not counted per finger.
    touch(rt::TouchEvent::TOUCH_BEGIN, 3, 5, 5);
    touch(rt::TouchEvent::TOUCH_BEGIN, 4, 6, 6);
    touch(rt::TouchEvent::TOUCH_END, 4, 6, 6);
    EXPECT_FALSE(backHeld()) << "either finger lifted lets go";

    // The touch is still down when the pad is hidden. Hiding has to release back as well as
    // attack, a key this test pressed on the device itself.
    touch(rt::TouchEvent::TOUCH_BEGIN, 5, 5, 5);
    InputManager::I()->screen_p1->setDown("attack", true);
    pad->hide();
    EXPECT_FALSE(backHeld());
    EXPECT_FALSE(InputManager::I()->screen_p1->attack());
}

TEST_F(PadRig, TapsFireOnTheTouchEndOverAVisibleRegisteredObject) {
    ScreenPadManager::initlize(app.stage());
    ScreenPadManager::listen(rt::make<rt::EventDispatcher>());
    // Makes a 100 × 100 square with its corner at x, y and puts it on the host, so a spans 100 to
    // 200 and b 150 to 250 on both axes. They share the part from 150 to 200.
    auto box = [&](double x, double y) {
        auto s = rt::make<rt::Sprite>();
        s->graphics.beginFill(0xFFFFFF);
        s->graphics.drawRect(0, 0, 100, 100);
        s->x = x;
        s->y = y;
        host->addChild(s);
        return s;
    };
    auto a = box(100, 100), b = box(150, 150), hidden = box(400, 100), parentHidden = box(0, 0);
    auto parent = rt::make<rt::Sprite>();
    parent->visible = false;
    host->addChild(parent);
    // Adding it here takes it away from host, where box had put it. Its own visible flag stays on;
    // only the parent's is off.
    parent->addChild(parentHidden);
    parentHidden->x = 600;
    hidden->visible = false;
    // Raw pointers serve only to compare identity; the shared pointers above keep the objects
    // alive through the test.
    std::vector<rt::DisplayObject*> fired;
    auto note = [&](const rt::DisplayObjectPtr& t) { fired.push_back(t.get()); };
    for (const auto& s : {a, b, hidden, parentHidden}) ScreenPadManager::addTouchListener(s, note);
    // Removing an entry while the handlers run is safe.
    ScreenPadManager::addTouchListener(b, [&](const rt::DisplayObjectPtr& t) {
        // This is the second registration for b and it takes the place of the first. With both in
        // force b would be noted twice, and the counts expected below would not hold.
        note(t);
        ScreenPadManager::removeTouchListener(a);
    });
    // Clears the record, then sends a begin and an end at separately chosen points, so that it can
    // be seen which of the two decides.
    auto tap = [&](double fromX, double fromY, double toX, double toY) {
        fired.clear();
        app.touchBegin(1, fromX, fromY);
        app.touchEnd(1, toX, toY);
        app.step();
    };
    // The end at 120, 120 is inside a but short of b's corner at 150, so only a may fire.
    tap(10, 10, 120, 120);
    EXPECT_EQ(fired, (std::vector<rt::DisplayObject*>{a.get()})) << "it began elsewhere and ended over a";
    tap(120, 120, 300, 300);
    EXPECT_TRUE(fired.empty()) << "began on a and ended beside it";
    tap(420, 120, 420, 120);
    EXPECT_TRUE(fired.empty()) << "its own visible flag is off";
    // The object was moved to x 600 with y still 0, so 620, 20 is inside it.
    tap(620, 20, 620, 20);
    EXPECT_EQ(fired, (std::vector<rt::DisplayObject*>{parentHidden.get()})) << "a hidden parent does not matter";
    // The point is in the shared part of a and b. The handler of b removes a during this tap, yet
    // both have been noted; the removal shows in the next tap at the same point.
    tap(170, 170, 170, 170);
    EXPECT_EQ(fired.size(), 2u) << "overlapping objects both fire";
    tap(170, 170, 170, 170);
    EXPECT_EQ(fired, (std::vector<rt::DisplayObject*>{b.get()})) << "a was removed by b's handler";
}

TEST_F(PadRig, WhereNobodyTouchesAPointerReleaseTapsTheRegistry) {
    ScreenPadManager::initlize(app.stage());
    ScreenPadManager::listen(rt::make<rt::EventDispatcher>());
    auto box = rt::make<rt::Sprite>();
    box->graphics.beginFill(0xFFFFFF);
    // The square is drawn at 100, 100 inside a sprite that itself stays at 0, 0, so the hit test
    // has to go by what is drawn.
    box->graphics.drawRect(100, 100, 100, 100);
    host->addChild(box);
    int taps = 0;
    ScreenPadManager::addTouchListener(box, [&](const rt::DisplayObjectPtr&) { ++taps; });
    auto& caps = app.runtime().service<rt::Capabilities>();
    app.click(150, 150);
    app.step();
    EXPECT_EQ(taps, 0) << "a screen that is touched leaves its taps to the fingers";
    // The flag is switched after initlize and listen, so it must be looked at when the pointer is
    // released and not only once at the start.
    caps.touchInput = false;
    app.click(150, 150);
    app.step();
    EXPECT_EQ(taps, 1);
    app.click(300, 300);
    app.step();
    EXPECT_EQ(taps, 1) << "beside it";
    caps.touchInput = true;
}

}  // namespace
