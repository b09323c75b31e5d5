// The phone's set-up views on a game started the phone's way, headless: the mobile UI
// movie and its loader, the touch-button settings page reached from the settings row
// "JOY SET", and the layout editor, whose kept layout reaches the settings file and the
// pads of the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "mob/data/ExtendConfig.h"
#include "mob/input/InputManager.h"
#include "mob/launch.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/screenpad/ScreenPadUtils.h"
#include "mob/utils/ScreenScaler.h"
#include "mob/utils/UIAssetUtil.h"
#include "mob/views/CustomScreenBtnView.h"
#include "mob/views/JoyStickSetUI.h"
#include "mob/views/SetScreenBtnView.h"
#include "mob/views/ViewManager.h"
#include "rt/Event.h"
#include "rt/File.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "rt/TextField.h"
#include "state/MenuState.h"
#include "state/SettingState.h"
#include "support/FightPadTouches.h"
#include "support/HeadlessApp.h"
#include "support/ScreenWalk.h"
#include "support/TraceCapture.h"
#include "ui/GameUI.h"
#include "ui/SetCtrlBtnUI.h"
#include "ui/dialog/ConfrimUI.h"

namespace fs = std::filesystem;
using qarn::CustomScreenBtnView;
using qarn::ExtendConfig;
using qarn::ScreenPadManager;
using qarn::SetScreenBtnView;
using qarn::UIAssetUtil;

namespace {

// Gives back the text of the ScriptError that the call raises, and an empty string when the call
// returns normally, so a comparison with an exact text fails by itself if nothing was raised. An
// exception of another type is not caught here and goes on to the test framework.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::ScriptError& e) {
        return e.what();
    }
    return "";
}

rt::HeadlessBackend& app() { return testsupport::headlessApp(); }

// The condition is tested before each frame, so one that already holds costs no frame. It is
// evaluated once more for the result, so it has to be a plain question without side effects. With
// a limit of 10 and a condition that stays false, ten frames run and it is asked eleven times.
bool runUntil(const std::function<bool()>& done, int limit = 900) {
    for (int i = 0; i < limit && !done(); ++i) app().step();
    return done();
}

// A touch that begins and ends on the middle of the object, then the frame it lands in.
void tapOn(const rt::DisplayObjectPtr& target) {
    // A fatal assertion in a void helper leaves just the helper: the calling test is marked failed
    // but runs on with its next statement. The check has to come first because the next line reads
    // the object's bounds.
    ASSERT_TRUE(target);
    // The bounds are read at the moment of the tap, so an object that has moved or grown since the
    // last one is hit where it stands now. A box starting at x 100 and 40 wide is touched at 120.
    const rt::Rectangle r = target->getBounds();
    app().tap(1, r.x + r.width / 2, r.y + r.height / 2);
    app().step();
}

// A reference into the one record of the process. What a test changes here is still there for the
// tests after it, which is why those that keep a layout clear joySet again before they end.
qarn::ScreenPadConfigVO& padConfig() { return *ExtendConfig::I()->screenPadConfig; }

// Each test program starts the game once the phone's way, with its own settings folder.
class PhoneViews : public testing::Test {
protected:
    // The process number in the name keeps test programs that run side by side out of each other's
    // settings file. The path is worked out anew on each call and stays the same for the whole
    // process.
    static fs::path storage() { return fs::temp_directory_path() / ("qarn-mobviews-" + std::to_string(::getpid())); }
    static bool started() {
        // A function-local static runs this start-up once, in the SetUp of the first test, and
        // keeps the outcome: after a failed start the later tests fail in SetUp instead of trying
        // again. The folder is emptied and set before the entry object is made, so the game does
        // not begin with a settings file left by an earlier process of the same number.
        static const bool ok = [] {
            fs::remove_all(storage());
            rt::File::setStorageFolder(storage());
            entry = rt::make<qarn::launch>();
            app().stage()->addChild(entry);
            return runUntil([] { return ScreenPadManager::inputMode() == ScreenPadManager::MODE_MENU; });
        }();
        return ok;
    }
    // A fatal failure in SetUp makes the framework skip the test's body, so the tests can use the
    // entry object and the singletons without checking the start again.
    void SetUp() override { ASSERT_TRUE(started()); }

    // The settings screen, entered as the title's OPTION entry enters it.
    std::shared_ptr<qarn::SettingState> settings() {
        // Goes to the screen directly, whatever screen the test before left. The further 20 frames
        // run before the caller gets the screen, so that it is not touched in the very frame it
        // appears.
        qarn::MainGame::I()->goOption();
        auto s = testsupport::waitForScreen<qarn::SettingState>(app(), 120);
        app().step(20);
        return s;
    }
    // Returns the first row with the label. When there is none it records a failure that does not
    // stop the test and returns null, which choose answers by returning early and tapRow by its
    // assertion.
    static qarn::SetBtnPtr row(const qarn::SetBtnGroup& list, const std::string& label) {
        for (const auto& r : list.rows())
            if (r->label() == label) return r;
        ADD_FAILURE() << "no row " << label;
        return nullptr;
    }
    // A tap on a row's label.
    static void tapRow(const qarn::SetBtnPtr& r) {
        ASSERT_TRUE(r);
        tapOn(r->labelText());
    }
    // A row chosen by a tap on it as the current row; the cursor is put there first, so
    // that a long list has scrolled it into view.
    static void choose(qarn::SetBtnGroup& list, const std::string& label) {
        auto r = row(list, label);
        if (!r) return;
        const auto& rows = list.rows();
        // The row came out of this same list, so the search cannot end past the last one; the
        // third row gives index 2. With the cursor already there, the single tap below chooses the
        // row, where a tap on any other row would first have to bring the cursor over.
        list.setArrowIndex(int(std::find(rows.begin(), rows.end(), r) - rows.begin()));
        app().step(10);
        tapRow(r);
    }
    // The settings page, opened by "JOY SET".
    std::shared_ptr<SetScreenBtnView> openPage(const qarn::SettingState& s) {
        choose(*s.list(), "JOY SET");
        const auto& sprite = entry->screen()->gameSprite();
        // Children are searched from the last to the first, that is from the topmost down, so the
        // page opened most recently is found before one that might lie beneath it. Null means that
        // no such page is in the game view.
        for (int i = sprite->numChildren() - 1; i >= 0; --i)
            if (auto page = std::dynamic_pointer_cast<SetScreenBtnView>(sprite->getChildAt(i))) return page;
        return nullptr;
    }
    // The layout editor, opened by "CUSTOM" on that page; no editor when either fails.
    struct Editing {
        // The two are handed back together because the tests also check what happens to the page
        // beneath the editor. A test that has asserted the editor may use the page without a check
        // of its own: when the page does not open, both are null.
        std::shared_ptr<SetScreenBtnView> page;
        std::shared_ptr<CustomScreenBtnView> editor;
    };
    Editing openEditor(const qarn::SettingState& s) {
        auto page = openPage(s);
        if (!page) return {};
        choose(*page->list(), "CUSTOM");
        return {page, page->editor()};
    }
    static rt::DisplayObjectPtr toolButton(const CustomScreenBtnView& editor, const char* name) {
        return editor.getDisplay()->getChildByName(name);
    }
    // Takes each button's place as it reports it for the layout, keyed by its key name, so two
    // pads can be compared whatever the order of their buttons. A button whose key is not a string
    // goes under "arrow". Scale is not part of the result, so the tests compare it separately.
    static std::map<std::string, rt::Point> places(const std::vector<qarn::ScreenPadBtnBasePtr>& btns) {
        std::map<std::string, rt::Point> out;
        auto data = [](const qarn::ScreenPadBtnBase& b) { return b.getPosData(); };
        for (const auto& b : btns) {
            std::string key = b->keyId.isString() ? b->keyId.toString() : "arrow";
            out[key] = {data(*b)->get("x").toNumber(), data(*b)->get("y").toNumber()};
        }
        return out;
    }
    // A file that does not exist yet reads as an empty string, since nothing can be copied from a
    // stream that did not open. Tests use that to show that nothing has been written so far.
    static std::string settingsFile() {
        std::ifstream in(storage() / "qarnsave.sav");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static inline std::shared_ptr<qarn::launch> entry;
};

// Before the phone's start-up has loaded the UI movie (this test comes first, so it also
// holds when the whole program runs in one process).
TEST(PhoneViewsBeforeTheLoad, TheEditorRaisesTheLoadersTextForItsSymbols) {
    if (UIAssetUtil::I()->loaded()) GTEST_SKIP() << "the UI movie is loaded in this process";
    EXPECT_EQ(errorOf([] { rt::make<CustomScreenBtnView>(); }), "未进行初始化！");
    EXPECT_EQ(errorOf([] { rt::make<qarn::CustomSetBtnItemUI>(1.0); }), "未进行初始化！");
}

// A loader of its own is used because the shared one has finished loading by now. The test takes
// it through its three states in order: before the load, where asking for a symbol raises; during
// it, where a second start raises and symbols are still refused; and after it, where a new
// callback runs at once.
TEST_F(PhoneViews, TheLoaderLoadsOnceAndNamesItsMisuse) {
    auto loader = rt::make<UIAssetUtil>();
    EXPECT_EQ(errorOf([&] { loader->getItemClass("ckmc"); }), "未进行初始化！");
    int backs = 0;
    loader->initalize([&] { ++backs; });
    EXPECT_EQ(errorOf([&] { loader->initalize([] {}); }), "正在初始化过程中，不能再次初始化！");
    EXPECT_EQ(errorOf([&] { loader->createDisplayObject("ckmc"); }), "未进行初始化！") << "not before the load ends";
    ASSERT_TRUE(runUntil([&] { return backs > 0; }, 10));
    EXPECT_EQ(backs, 1);
    bool atOnce = false;
    loader->initalize([&] { atOnce = true; });
    EXPECT_TRUE(atOnce) << "once loaded, the callback runs before initalize returns";
    // The message has to contain the symbol's name. Had nothing been raised, errorOf would give an
    // empty string, the search would find nothing and the check would fail too.
    EXPECT_NE(errorOf([&] { loader->createDisplayObject("no_such_symbol"); }).find("no_such_symbol"), std::string::npos);
    EXPECT_EQ(loader->createBitmapData("ckmc", 10, 10), nullptr) << "a clip is no picture";
}

TEST_F(PhoneViews, TheMobileMovieHasEverySymbolWithTheChildrenItsViewsUse) {
    const std::map<std::string, std::vector<std::string>> symbols = {
        {"screen_pad_set_ui_mc",
         {"btnbg", "close", "up", "down", "left", "right", "center", "side", "zoomin", "zoomout", "ok"}},
        {"item_set_btns_mc", {"zoomin2", "zoomout2"}},
        {"spr_lan", {"btn1", "btn2", "btn_back", "label_host", "label_client", "label_back"}},
        {"dialog_host", {"btn_ok", "btn_back"}},
        {"check_line_mc", {"txt", "txt_en"}},
        {"ckmc", {"txtmc"}},
    };
    for (const auto& [symbol, children] : symbols) {
        // The cast turns an object that is not a clip into null, so this one check covers a symbol
        // of the wrong kind as well. It stops the test, because the children are looked up on the
        // clip right after.
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(UIAssetUtil::I()->createDisplayObject(symbol));
        ASSERT_TRUE(clip) << symbol;
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << symbol << "." << child;
    }
    auto line = std::dynamic_pointer_cast<rt::MovieClip>(UIAssetUtil::I()->createDisplayObject("check_line_mc"));
    EXPECT_TRUE(line->child<rt::TextField>("txt") && line->child<rt::TextField>("txt_en"));
    auto option = std::dynamic_pointer_cast<rt::MovieClip>(UIAssetUtil::I()->createDisplayObject("ckmc"));
    EXPECT_TRUE(option->child<rt::MovieClip>("txtmc")->child<rt::TextField>("txt"));
    option->gotoAndStop(2);
    EXPECT_EQ(option->currentFrame(), 2) << "frame 2 shows the option selected";
}

TEST_F(PhoneViews, TheLanClipEndsEveryViewOnAStopThatSendsComplete) {
    auto lan = std::dynamic_pointer_cast<rt::MovieClip>(UIAssetUtil::I()->createDisplayObject("spr_lan"));
    app().stage()->addChild(lan);
    std::vector<int> stops;
    // The listener captures the clip's pointer by reference, so the clip does not come to own
    // itself through its own listener. Noting the frame at each COMPLETE gives both the number of
    // events and the places where they were sent.
    lan->addEventListener(rt::Event::COMPLETE, [&] { stops.push_back(lan->currentFrame()); });
    ASSERT_TRUE(runUntil([&] { return stops.size() == 1; }, 40));
    for (const char* view : {"conn_host", "conn_host_ready", "conn_client", "conn_client_ready"}) {
        lan->gotoAndPlay(view);
        // The count is taken anew for each view, so the wait ends only on a COMPLETE that comes
        // after the jump and not on one from the view before.
        const size_t before = stops.size();
        ASSERT_TRUE(runUntil([&] { return stops.size() > before; }, 40)) << view;
        EXPECT_FALSE(lan->isPlaying()) << view;
    }
    // The first entry comes from the opening view, which plays without being asked to; the other
    // four belong to the labels in the order of the loop, so conn_host ends on frame 30 and
    // conn_client_ready on 71. Comparing the whole list also shows that no view sent the event
    // twice.
    EXPECT_EQ(stops, (std::vector<int>{11, 30, 42, 60, 71}));
    EXPECT_FALSE(lan->getChildByName("btn1")) << "the joined view has no host button";
    EXPECT_TRUE(lan->getChildByName("btn_back"));
    lan->gotoAndStop("conn_host_ready");
    EXPECT_TRUE(lan->getChildByName("btn")) << "the start button of the ready room";
    // The stage is shared by the whole process, so the clip is taken off again; otherwise it would
    // lie over the game in the tests that follow.
    app().stage()->removeChild(lan);
}

TEST_F(PhoneViews, JoySetOpensThePageOverTheSettingsInTheGameViewAndApplyClosesIt) {
    auto s = settings();
    ASSERT_TRUE(s);
    auto page = openPage(*s);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->parent(), entry->screen()->gameSprite()) << "scaled with the game view";
    const rt::Rectangle game = entry->screen()->gameSprite()->getBounds();
    const rt::Rectangle shown = page->getBounds();
    EXPECT_GE(shown.x, game.x);
    EXPECT_LE(shown.x + shown.width, game.x + game.width + 0.5);
    EXPECT_FALSE(s->list()->keyEnable) << "the list beneath is off while the page shows";
    std::vector<std::string> labels;
    for (const auto& r : page->list()->rows()) labels.push_back(r->label());
    EXPECT_EQ(labels, (std::vector<std::string>{"PREINSTALL", "ALPHA", "SP SKILL", "WANKAI", "SPECIAL", "CUSTOM",
                                                "APPLY"}));
    // This holds while the record still has its starting values. The test that changes ALPHA comes
    // later in the file, and moving it ahead of this one would change the label seen here when all
    // tests run in one process.
    EXPECT_EQ(row(*page->list(), "ALPHA")->getOption()->label, "70%") << "rows start at the record's values";
    testsupport::screenShot(app(), "mob_views", "touch_button_settings");

    // The menu device's keys move this page's cursor only.
    const int beneath = s->list()->arrowIndex();
    auto& menu = *qarn::InputManager::I()->screen_menu;
    // The press and the release each get a frame of their own, so the game sees the key go down
    // and come up again. One press moves the cursor one row, from 0 to 1, while the index of the
    // list beneath must stay what it was before.
    menu.setDown("down", true);
    app().step();
    menu.setDown("down", false);
    app().step();
    EXPECT_EQ(page->list()->arrowIndex(), 1);
    EXPECT_EQ(s->list()->arrowIndex(), beneath);

    choose(*page->list(), "APPLY");
    EXPECT_FALSE(page->parent());
    EXPECT_TRUE(s->list()->keyEnable);
    EXPECT_EQ(testsupport::currentScreen<qarn::SettingState>(), s) << "the settings screen is back";
}

TEST_F(PhoneViews, OnAWiderScreenInCenterModeThePageStaysInTheCentredGameView) {
    auto s = settings();
    ASSERT_TRUE(s);
    ASSERT_EQ(ExtendConfig::I()->screenMode, ExtendConfig::SCREEN_MODE_CENTER);
    // With the view 800 wide on a screen of 1000, the 200 pixels left over are split into two
    // bands, so the page has to begin at 100. The new width takes effect through updateSize, which
    // is therefore called before the page is opened.
    app().stage()->fullScreenWidth = 1000;
    entry->updateSize();
    auto page = openPage(*s);
    ASSERT_TRUE(page);
    const rt::Rectangle shown = page->getBounds();
    EXPECT_DOUBLE_EQ(shown.x, 100) << "the game view is centred between 100-pixel bands";
    EXPECT_DOUBLE_EQ(shown.width, 800);
    page->close();
    // The stage and the entry object outlive the test, so the width is put back and the sizes
    // worked out again for the tests after it.
    app().stage()->fullScreenWidth = 800;
    entry->updateSize();
}

TEST_F(PhoneViews, PageOptionsGoIntoTheRecordAndAPresetChangeAsksOnlyOverACustomLayout) {
    auto s = settings();
    auto page = openPage(*s);
    ASSERT_TRUE(page);
    const auto& list = *page->list();
    struct Step {
        const char* label;
        std::function<bool()> changed;
    };
    // PREINSTALL stands last on purpose of the steps below: the cursor is then on that row when
    // the loop ends, and the preset checks after it need just one tap for each change. It also
    // runs while no layout is set, which is the case without a question.
    const Step steps[] = {
        {"ALPHA", [] { return padConfig().joyAlpha == 1; }},
        {"SP SKILL", [] { return !padConfig().superSkillAutoHide; }},
        {"WANKAI", [] { return !padConfig().wankaiAutoHide; }},
        {"SPECIAL", [] { return !padConfig().specialAutoHide; }},
        {"PREINSTALL", [] { return padConfig().joyMode == 0; }},  // no layout: no question
    };
    for (const Step& step : steps) {
        auto r = row(list, step.label);
        // The first tap brings the cursor onto the row and the second changes its option. No row
        // in the table is the current one when its turn comes: the cursor starts on PREINSTALL,
        // and each later step uses another row than the step before.
        tapRow(r);
        tapRow(r);
        EXPECT_TRUE(step.changed()) << step.label;
        EXPECT_FALSE(qarn::GameUI::showingDialog()) << step.label;
    }

    auto preset = row(list, "PREINSTALL");
    // An object without any fields is enough to count as a custom layout, since the question
    // depends on joySet being set and not on what it holds.
    padConfig().joySet = rt::Value(rt::make<rt::Object>());
    tapRow(preset);
    ASSERT_TRUE(qarn::GameUI::confrimUI()) << "a custom layout is set";
    EXPECT_FALSE(list.keyEnable) << "the page's list waits for the answer";
    // The answers are given by calling the dialog's own callbacks, so this part does not depend on
    // where its buttons are drawn. After NO the row has to go back as well: the tap had already
    // moved it on, and it must show the preset that the record still holds.
    qarn::GameUI::confrimUI()->noBack();
    EXPECT_EQ(padConfig().joyMode, 0);
    EXPECT_FALSE(padConfig().joySet.isNone()) << "NO keeps the layout";
    EXPECT_EQ(preset->getOption()->label, "TYPE 1") << "the row shows the preset that stays";
    EXPECT_TRUE(list.keyEnable);

    tapRow(preset);
    ASSERT_TRUE(qarn::GameUI::confrimUI());
    qarn::GameUI::confrimUI()->yesBack();
    EXPECT_EQ(padConfig().joyMode, 1);
    EXPECT_TRUE(padConfig().joySet.isNone()) << "YES drops the layout";
    // An absent file reads as empty, so this needs a process in which nothing has been saved yet.
    // The test that does save comes later in the file.
    EXPECT_TRUE(settingsFile().empty()) << "the page writes no file";
    page->close();
}

TEST_F(PhoneViews, TheToolbarSpreadsOverTheScreenAndMovesOrZoomsEveryButtonCloseKeepsTheRecord) {
    auto s = settings();
    auto [page, editor] = openEditor(*s);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->getDisplay()->parent(), entry) << "unscaled, above the game view";
    EXPECT_FALSE(page->list()->keyEnable);
    const double W = qarn::ScreenScaler::FULL_SCREEN_SIZE().x, H = qarn::ScreenScaler::FULL_SCREEN_SIZE().y;
    EXPECT_EQ(editor->barHeight(), std::floor(qarn::ScreenPadUtils::cm2pixel(0.8)));
    EXPECT_DOUBLE_EQ(editor->scale(), editor->barHeight() / 55);
    EXPECT_DOUBLE_EQ(toolButton(*editor, "btnbg")->width(), W);
    const auto first = toolButton(*editor, "close")->getBounds(), last = toolButton(*editor, "ok")->getBounds();
    // The gap counted after the last button makes the right margin larger than the left by that
    // gap. With "up" 40 wide the gap is floor(6) = 6, so a row that begins at 100 leaves 106 free
    // on the right.
    EXPECT_NEAR(first.x, W - (last.x + last.width) - std::floor(0.15 * toolButton(*editor, "up")->width()), 1)
        << "the row is centred (the last gap counts on the right)";
    EXPECT_GT(toolButton(*editor, "up")->x - (first.x + first.width), toolButton(*editor, "down")->x -
                                                                          (toolButton(*editor, "up")->x +
                                                                           toolButton(*editor, "up")->width()))
        << "the first button stands apart";

    app().step(10);
    testsupport::screenShot(app(), "mob_views", "layout_editor");
    // The fight pad's places before any edit. They are compared again after the editor is closed,
    // to show that moving the edit pad's buttons left the real ones alone.
    const auto router = places(ScreenPadManager::gamePad()->getBtns());
    const auto& btns = editor->pad()->getBtns();
    ASSERT_EQ(btns.size(), 9u);
    // The nine buttons are put at x 200 to 360 and y 200 to 280, away from the edges, because a
    // button pushed against an edge is held there and would not move by the full step that is
    // checked below.
    for (size_t i = 0; i < btns.size(); ++i) {
        btns[i]->display->x = 200 + 20 * double(i);
        btns[i]->display->y = 200 + 10 * double(i);
    }
    struct Move {
        const char* button;
        double dx, dy;
    };
    for (const Move& m : {Move{"up", 0, -0.01 * H}, Move{"down", 0, 0.01 * H}, Move{"left", -0.01 * W, 0},
                          Move{"right", 0.01 * W, 0}}) {
        // Taken again for each direction, so every step is measured from where the last one ended.
        // On a screen 800 wide, one tap on "left" takes 8 from each x and leaves each y as it is.
        const auto before = places(btns);
        tapOn(toolButton(*editor, m.button));
        for (const auto& [key, at] : places(btns)) {
            EXPECT_NEAR(at.x, before.at(key).x + m.dx, 1e-9) << m.button << " " << key;
            EXPECT_NEAR(at.y, before.at(key).y + m.dy, 1e-9) << m.button << " " << key;
        }
    }
    // The two buttons sit on either side of the dividing line. At a width of 800 the front one, at
    // 400, goes left to 392 and the back one, at 399, goes right to 407. With "side" the back one
    // goes from 100 to 92, and the front one, which by now counts as left, from 392 to 384.
    btns.front()->display->x = W / 2;
    btns.back()->display->x = W / 2 - 1;
    tapOn(toolButton(*editor, "center"));
    EXPECT_DOUBLE_EQ(btns.front()->display->x, W / 2 - 0.01 * W) << "exactly half the width counts as the right";
    EXPECT_DOUBLE_EQ(btns.back()->display->x, W / 2 - 1 + 0.01 * W);
    btns.back()->display->x = 100;
    tapOn(toolButton(*editor, "side"));
    EXPECT_DOUBLE_EQ(btns.back()->display->x, 100 - 0.01 * W) << "side: away from the middle";
    EXPECT_DOUBLE_EQ(btns.front()->display->x, W / 2 - 0.02 * W);
    const double scale = btns[1]->display->scaleX;
    tapOn(toolButton(*editor, "zoomin"));
    EXPECT_NEAR(btns[1]->display->scaleX, scale + 0.1, 1e-9);
    EXPECT_NEAR(btns[1]->display->scaleY, scale + 0.1, 1e-9);
    // The point lies one pixel inside the right end of the enlarged button. A touch area still
    // measured at the old, smaller size would miss it.
    EXPECT_TRUE(btns[1]->checkArea(btns[1]->display->x + btns[1]->display->width() - 1, btns[1]->display->y + 1))
        << "picked where it now shows";

    tapOn(toolButton(*editor, "close"));
    EXPECT_TRUE(editor->closed());
    EXPECT_FALSE(editor->getDisplay()->parent());
    // The pad is asked for its buttons again here, since the list taken at the start of the test
    // belongs to the time before closing.
    EXPECT_TRUE(editor->pad()->getBtns().empty()) << "the edit pad is gone";
    EXPECT_TRUE(padConfig().joySet.isNone()) << "close keeps the record";
    EXPECT_EQ(places(ScreenPadManager::gamePad()->getBtns()), router) << "and the pads";
    EXPECT_TRUE(page->list()->keyEnable);
    page->close();
}

// The toolbar's zoom grows the whole layout from the screen's edges, so the preset's
// buttons stay apart at every step, and so do the fight's pads built from the kept layout.
TEST_F(PhoneViews, ZoomingEveryButtonKeepsThemApartAndSoDoesTheKeptLayout) {
    auto s = settings();
    auto [page, editor] = openEditor(*s);
    ASSERT_TRUE(editor);
    const auto& btns = editor->pad()->getBtns();
    // The starting layout has to be free of overlaps itself, or the checks after each zoom would
    // say nothing about the zoom.
    ASSERT_EQ(testsupport::overlapping(btns), "");
    const double scale = btns.front()->display->scaleX;
    for (int i = 1; i <= 3; ++i) {  // up to twice the size the router draws them at
        tapOn(toolButton(*editor, "zoomin"));
        EXPECT_NEAR(btns.front()->display->scaleX, scale + 0.1 * i, 1e-9) << "every button grows";
        EXPECT_EQ(testsupport::overlapping(btns), "") << "after " << i << " zooms in";
    }
    // Five steps out after three in end two steps below the starting size, at the starting scale
    // less 0.2, so the shrinking side is covered too.
    for (int i = 1; i <= 5; ++i) {
        tapOn(toolButton(*editor, "zoomout"));
        EXPECT_EQ(testsupport::overlapping(btns), "") << "after " << i << " zooms out";
    }
    tapOn(toolButton(*editor, "ok"));
    EXPECT_EQ(testsupport::overlapping(ScreenPadManager::gamePad()->getBtns()), "") << "in the fight's pad";
    // The record is cleared before the rebuild because the pads are built from it; the other order
    // would leave the kept layout on the pads for the next tests.
    padConfig().joySet = nullptr;
    ScreenPadManager::reBuild();
    page->close();
}

// ALL+ then as many ALL− give the layout back as it was, place and scale, however far the
// zoom went: past the scale's bound (where a further ALL+ changes nothing and does not
// count), pushing buttons against the screen's edges.
TEST_F(PhoneViews, ZoomingEveryButtonInAndBackOutGivesTheLayoutBack) {
    auto s = settings();
    auto [page, editor] = openEditor(*s);
    ASSERT_TRUE(editor);
    const auto& btns = editor->pad()->getBtns();
    const auto start = places(btns);
    std::vector<double> scales;
    for (const auto& b : btns) scales.push_back(b->display->scaleX);
    // Places get a wider tolerance than scales. Both are compared with the values taken before the
    // first zoom, so a small error that adds up over the rounds would show.
    const auto expectStart = [&](const std::string& after) {
        for (const auto& [key, at] : places(btns)) {
            EXPECT_NEAR(at.x, start.at(key).x, 1e-6) << after << ", " << key;
            EXPECT_NEAR(at.y, start.at(key).y, 1e-6) << after << ", " << key;
        }
        for (size_t i = 0; i < btns.size(); ++i) EXPECT_NEAR(btns[i]->display->scaleX, scales[i], 1e-9) << after;
    };
    for (int times : {1, 3}) {
        for (int i = 0; i < times; ++i) tapOn(toolButton(*editor, "zoomin"));
        for (int i = 0; i < times; ++i) tapOn(toolButton(*editor, "zoomout"));
        expectStart(std::to_string(times) + " in and out");
    }
    int counted = 0;
    for (int i = 0; i < 12; ++i) {
        // Only a tap that really enlarged the first button is counted. If the bound came after
        // seven taps, the other five would change nothing, and exactly seven taps out must restore
        // the start; twelve would go below it.
        const double was = btns.front()->display->scaleX;
        tapOn(toolButton(*editor, "zoomin"));
        if (btns.front()->display->scaleX > was) ++counted;
    }
    ASSERT_LT(counted, 12) << "the bound was never reached";
    for (int i = 0; i < counted; ++i) tapOn(toolButton(*editor, "zoomout"));
    expectStart("in to the bound and out");
    tapOn(toolButton(*editor, "close"));
    page->close();
}

TEST_F(PhoneViews, ButtonsPushedPastTheScreensEdgeStayOnItSoThePadsTakeTheKeptLayout) {
    auto s = settings();
    auto [page, editor] = openEditor(*s);
    ASSERT_TRUE(editor);
    const auto& arrow = *editor->pad()->getBtns().front();
    for (int i = 0; i < 3; ++i) tapOn(toolButton(*editor, "left"));
    // The place must be exactly 0 and not merely small, which shows that the button was stopped at
    // the edge and did not just happen to end near it.
    EXPECT_EQ(arrow.display->x, 0) << "the direction pad stops at the left edge";
    for (int i = 0; i < 8; ++i) tapOn(toolButton(*editor, "zoomin"));
    const double W = qarn::ScreenScaler::FULL_SCREEN_SIZE().x;
    for (const auto& b : editor->pad()->getBtns())
        EXPECT_LE(b->display->x + b->display->width(), W + 1e-9) << b->keyId.toString();
    // The capture has to exist before OK is tapped, because the message it listens for would be
    // sent while the pads take over the layout.
    testsupport::TraceCapture trace;
    tapOn(toolButton(*editor, "ok"));
    EXPECT_FALSE(trace.contains("layout is ignored")) << "the pads take the layout as kept";
    EXPECT_EQ(ScreenPadManager::gamePad()->getBtns().front()->display->x, 0);
    padConfig().joySet = nullptr;
    ScreenPadManager::reBuild();
    page->close();
}

TEST_F(PhoneViews, ADraggedButtonKeptByOkIsSavedByApplyAndStandsThereAfterTheNextStart) {
    auto s = settings();
    auto [page, editor] = openEditor(*s);
    ASSERT_TRUE(editor);
    qarn::ScreenPadBtnBasePtr attack;
    for (const auto& b : editor->pad()->getBtns())
        if (b->keyId.toString() == "attack") attack = b;
    ASSERT_TRUE(attack);
    const rt::Point from{attack->display->x, attack->display->y};
    // The drag starts in the middle of the touch area, not at the button's corner. The button must
    // move by the finger's offset, 120 left and 90 up, and not jump so that its corner lies under
    // the finger.
    const rt::Rectangle area = attack->hitArea();
    const double x0 = area.x + area.width / 2, y0 = area.y + area.height / 2;
    app().touchBegin(3, x0, y0);
    app().touchMove(3, x0 - 120, y0 - 90);
    app().step();
    const auto& tool = editor->zoomTool()->getDisplay();
    EXPECT_TRUE(tool->visible);
    EXPECT_NEAR(tool->x + tool->width(), attack->display->x + attack->display->width(), 1e-6)
        << "the zoom tool follows the drag";
    EXPECT_NEAR(tool->y, attack->display->y, 1e-6);
    app().touchEnd(3, x0 - 120, y0 - 90);
    app().step();
    EXPECT_EQ(editor->zoomTool()->target(), attack);
    const double scale = attack->display->scaleX;
    // This zoom leaves the button's x where the drag put it, unlike the toolbar's, which also
    // moves the buttons. That is why the same place can be expected again on the rebuilt pads.
    tapOn(tool->getChildByName("zoomout2"));
    EXPECT_NEAR(attack->display->scaleX, scale - 0.1, 1e-9) << "the tool zooms its button only";
    const rt::Point to{from.x - 120, from.y - 90};
    EXPECT_DOUBLE_EQ(attack->display->x, to.x);

    tapOn(toolButton(*editor, "ok"));
    EXPECT_TRUE(editor->closed());
    auto kept = padConfig().joySet.toObject();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->fields().size(), 9u) << "every button's place is kept";
    EXPECT_DOUBLE_EQ(places(ScreenPadManager::gamePad()->getBtns()).at("attack").x, to.x) << "the pads are rebuilt";
    // OK has changed the record and the pads in memory by this point, but not the file. The search
    // also finds nothing when the file does not exist yet.
    EXPECT_EQ(settingsFile().find("\"attack\""), std::string::npos) << "nothing saved before APPLY";

    choose(*page->list(), "APPLY");
    // The settings' last row, scrolled into view, is chosen by the menu device's select.
    s->list()->setArrowIndex(int(s->list()->rows().size()) - 1);
    qarn::InputManager::I()->screen_menu->setDown("select", true);
    app().step();
    qarn::InputManager::I()->screen_menu->setDown("select", false);
    ASSERT_TRUE(testsupport::waitForScreen<qarn::MenuState>(app(), 120));
    EXPECT_NE(settingsFile().find("\"attack\""), std::string::npos);

    // The next start: the records at their defaults, then the settings file read and
    // applied as the start-up does.
    padConfig().readObj(rt::Value(rt::make<qarn::ScreenPadConfigVO>()->toObj()));
    ScreenPadManager::reBuild();
    ASSERT_NE(places(ScreenPadManager::gamePad()->getBtns()).at("attack").x, to.x);
    // Loading comes before applying: the pads take their layout from the record, so the record
    // must hold the file's values first.
    qarn::GameData::I()->loadData();
    qarn::GameData::I()->config->applyConfig();
    const auto after = places(ScreenPadManager::gamePad()->getBtns());
    EXPECT_DOUBLE_EQ(after.at("attack").x, to.x);
    EXPECT_DOUBLE_EQ(after.at("attack").y, to.y);
    for (const auto& b : ScreenPadManager::gamePad()->getBtns()) {
        if (b->keyId.toString() == "attack") {
            EXPECT_NEAR(b->display->scaleX, scale - 0.1, 1e-9);
        }
    }
}

TEST_F(PhoneViews, AnInnerSetPageShowsOnlyOverTheSettingsScreen) {
    // Tests before this one may have left the settings screen open, so the title is entered
    // explicitly to get the case that must be refused.
    qarn::MainGame::I()->goMenu();
    ASSERT_TRUE(testsupport::waitForScreen<qarn::MenuState>(app(), 120));
    auto page = rt::make<qarn::SetCtrlBtnUI>();
    page->setKey(qarn::GameData::I()->config->key_p1);
    EXPECT_FALSE(qarn::ViewManager::I()->showInnerSetPage(page)) << "the title screen shows no inner page";
    EXPECT_FALSE(page->getUI()->parent());

    auto s = settings();
    ASSERT_TRUE(s);
    // The same page object is offered again, so a refusal must leave it usable for a later call.
    EXPECT_TRUE(qarn::ViewManager::I()->showInnerSetPage(page));
    EXPECT_EQ(s->innerPage(), page);
}

TEST_F(PhoneViews, TheGamepadPageOpensOnlyOverTheSettingsScreen) {
    qarn::MainGame::I()->goMenu();
    ASSERT_TRUE(testsupport::waitForScreen<qarn::MenuState>(app(), 120));
    EXPECT_FALSE(qarn::ViewManager::I()->goP1JoyStickSet()) << "the title screen opens nothing";

    auto s = settings();
    ASSERT_TRUE(s);
    ASSERT_TRUE(qarn::ViewManager::I()->goP1JoyStickSet());
    // The cast gives null for an inner page of another type as well as for none, so this checks
    // which page was opened and not just that there is one.
    EXPECT_TRUE(std::dynamic_pointer_cast<qarn::JoyStickSetUI>(s->innerPage()));
}

}  // namespace
