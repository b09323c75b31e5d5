/*
 * Drives the game's alert and confirm dialogs on a headless stage and checks what a player or a
 * listener would notice: which button answers, where the box comes to rest, which layer gets keys
 * and clicks. Where order matters, dialog callbacks and the stage's "kr_message" notices write
 * into one journal, so a single comparison proves the sequence of showing, answering and closing.
 * The root and the static switches outlive a test, so the fixtures reset them and a test removes
 * what it puts on the root itself. Two tests do without the fixture: one needs a game not yet
 * started, the other checks text formatting alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogsTestSupport.h"
#include "rt/MouseEvent.h"
#include "rt/ScriptError.h"
#include "ui/GameUI.h"
#include "ui/UIUtils.h"
#include "ui/dialog/AlertUI.h"
#include "ui/dialog/ConfrimUI.h"

using qarn::GameUI;

namespace {

struct DialogTest : DialogsTest {
    // Records each callback with the state it sees: whether the confirm is still on the root.
    std::vector<std::string> journal;
    // The state is read when the returned callback runs, not when it is made, so "yes (open)"
    // proves that the dialog was still on the root at the moment of answering.
    std::function<void()> record(const std::string& what) {
        return [this, what] {
            const bool onRoot = GameUI::confrimUI() && GameUI::confrimUI()->parent() == root;
            journal.push_back(what + (onRoot ? " (open)" : " (gone)"));
        };
    }
    void SetUp() override {
        DialogsTest::SetUp();
        // Added after the base SetUp, which starts the game and empties the root, so start-up
        // leaves no entries in the journal.
        app().stage()->addEventListener("kr_message", journalNotice);
    }
    void TearDown() override {
        // Removed before the base TearDown, which closes dialogs that are still open. The listener
        // captures this fixture and must not stay on the stage, which outlives it.
        app().stage()->removeEventListener("kr_message", journalNotice);
        DialogsTest::TearDown();
    }
    // Kept as a member so that adding and removing name the same listener. The suffix tells
    // whether the root had children when the notice was sent, which places the notice before or
    // after the dialog's arrival or removal.
    rt::Listener journalNotice = [this](rt::Event& e) {
        journal.push_back(static_cast<rt::DataEvent&>(e).data + (root->numChildren() ? " (on root)" : " (root empty)"));
    };
};

}  // namespace

TEST_F(DialogTest, ConfirmAnsweredByKeysRunsTheCallbackThenCloses_ThenNotifies) {
    GameUI::confrim("QUIT?", "退出？", record("yes"), record("no"));
    ASSERT_TRUE(GameUI::confrimUI());
    // Row 0 is YES and row 1 is NO, so one "left" is enough to reach YES.
    EXPECT_EQ(GameUI::confrimUI()->btnGroup()->arrowIndex(), 1) << "cursor on NO";
    EXPECT_EQ(journal, (std::vector<std::string>{R"(["show_confrim"] (root empty))"})) << "sent before it is shown";
    EXPECT_EQ(SoundCount::moves, 1) << "placing the cursor plays the move sound once";

    press({"left"});
    EXPECT_EQ(GameUI::confrimUI()->btnGroup()->arrowIndex(), 0);
    press({"select"});
    // The middle entry was written with the dialog still on the root and the last with the root
    // empty: the callback runs first, then the dialog is removed, then the closing notice goes out
    // with the answer.
    EXPECT_EQ(journal, (std::vector<std::string>{R"(["show_confrim"] (root empty))", "yes (open)",
                                                 R"(["close_confrim",true] (root empty))"}));
    EXPECT_FALSE(GameUI::showingDialog());
    EXPECT_EQ(SoundCount::confirms, 1);
}

TEST_F(DialogTest, ConfirmWithoutCallbacksAnswersNoOnTheFirstSelect) {
    GameUI::confrim("QUIT?");
    // The cursor starts on NO, so a select without any move answers false. No callback was given,
    // and the dialog must still close and send its notice.
    press({"select"});
    EXPECT_FALSE(GameUI::confrimUI());
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(notices, (std::vector<std::string>{R"(["show_confrim"])", R"(["close_confrim",false])"}));
}

// The back key answers as the dialog's way out: NO, or OK. Only the dialog on top takes
// the keys; a list beneath them takes none while either shows.
TEST_F(DialogTest, TheBackKeyAnswersTheDialogOnTopAndTheListBeneathTakesNoKeys) {
    auto beneath = rt::make<qarn::SetBtnGroup>();
    beneath->setBtnData({{.label = "ONE"}, {.label = "TWO"}, {.label = "THREE"}});
    root->addChild(beneath);
    int alertClosed = 0;
    GameUI::alert("A", "", [&] { ++alertClosed; });
    GameUI::confrim("C", "", record("yes"), record("no"));
    // Neither dialog's list has a row below to go to; this key is a probe for the vertical list
    // beneath, whose index is checked once both dialogs are closed.
    press({"down"});
    press({"back"});
    // Searched for rather than compared as a whole, because the journal also holds the show and
    // close notices of both dialogs.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "no (open)"), journal.end()) << "the confirm on top answered NO";
    EXPECT_EQ(alertClosed, 0) << "the alert beneath the confirm answered";
    ASSERT_TRUE(GameUI::alertUI());
    press({"down"});
    press({"back"});
    EXPECT_EQ(alertClosed, 1);
    EXPECT_FALSE(GameUI::showingDialog());
    EXPECT_EQ(beneath->arrowIndex(), 0) << "the list beneath the dialogs moved";
    press({"down"});
    EXPECT_EQ(beneath->arrowIndex(), 1) << "the list takes the keys once they are closed";
    // A list polls the keys until it is destroyed, so taking it off the root is not enough to end
    // it.
    beneath->destory();
    root->removeChild(beneath);
}

struct PointerCase {
    bool touch;
    int actions;  // taps or clicks on YES until it answers
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << (c.touch ? "tap" : "click"); }

struct ConfirmByPointer : DialogTest, ::testing::WithParamInterface<PointerCase> {};

TEST_P(ConfirmByPointer, YesIsChosenByTapOrClick) {
    // Set before the confirm is built, so that its list is made in the right mode. The base
    // TearDown switches it back to false.
    qarn::GameConfig::TOUCH_MODE = GetParam().touch;
    GameUI::confrim("QUIT?", "", record("yes"), record("no"));
    app().step(10);  // the box has slid in
    // Measured after the slide, since a point taken earlier would aim at a place the button has
    // left by the time of the tap.
    const rt::Point yes = middleOf(*GameUI::confrimUI()->btnGroup()->rows()[0]->labelText());
    for (int i = 0; i < GetParam().actions; ++i) {
        // The one entry is the show notice. For touch the loop passes here twice, so the second
        // pass also proves that the first tap did not answer.
        EXPECT_TRUE(journal.size() == 1) << "not answered after " << i << " actions";
        if (GetParam().touch) app().tap(1, yes.x, yes.y);
        else app().click(yes.x, yes.y);
        app().step(2);
    }
    EXPECT_EQ(journal.at(1), "yes (open)");
    EXPECT_EQ(journal.at(2), R"(["close_confrim",true] (root empty))");
}

// A tap on a row that is not current only moves the cursor; a click comes with the hover
// that moves it first.
INSTANTIATE_TEST_SUITE_P(Builds, ConfirmByPointer, ::testing::Values(PointerCase{true, 2}, PointerCase{false, 1}));

TEST_F(DialogTest, ASecondConfirmReplacesTheFirstSilently) {
    GameUI::confrim("ONE", "", record("yes 1"), record("no 1"));
    // Fetched before the second call, because afterwards confrimUI() answers with the new dialog.
    auto first = GameUI::confrimUI();
    GameUI::confrim("TWO", "", record("yes 2"), record("no 2"));
    EXPECT_FALSE(first->parent());
    EXPECT_TRUE(first->btnGroup()->rows().empty()) << "the first is destroyed";
    EXPECT_EQ(root->numChildren(), 1);
    press({"select"});
    // There is no close notice between the two show notices and no callback of the first dialog.
    // The second "(root empty)" shows that the first had left the root before the second was
    // announced.
    EXPECT_EQ(journal, (std::vector<std::string>{R"(["show_confrim"] (root empty))", R"(["show_confrim"] (root empty))",
                                                 "no 2 (open)", R"(["close_confrim",false] (root empty))"}));
}

TEST_F(DialogTest, ACallbackThatAsksTheNextQuestionKeepsIt) {
    // The callback opens TWO while ONE is still being answered. Closing ONE afterwards must take
    // away ONE itself and not whatever dialog is current by then.
    GameUI::confrim("ONE", "", [] { GameUI::confrim("TWO"); });
    press({"left"});
    press({"select"});
    ASSERT_TRUE(GameUI::confrimUI());
    EXPECT_EQ(GameUI::confrimUI()->parent(), root);
    EXPECT_EQ(root->numChildren(), 1);
    // TWO was announced from inside the callback, so the closing notice of ONE comes last although
    // TWO is already showing.
    EXPECT_EQ(notices.back(), R"(["close_confrim",true])");

    // This alert opens above the confirm TWO, so the select goes to the alert and TWO stays
    // unanswered.
    GameUI::alert("A", "", [] { GameUI::alert("B"); });
    press({"select"});
    ASSERT_TRUE(GameUI::alertUI());
    EXPECT_EQ(GameUI::alertUI()->parent(), root);
}

TEST_F(DialogTest, AlertWithoutMessagesShowsEmptyLinesAndOneOkButton) {
    int closed = 0;
    GameUI::alert("", "", [&] {
        ++closed;
        EXPECT_TRUE(GameUI::alertUI()) << "still open in the callback";
    });
    EXPECT_EQ(notices, (std::vector<std::string>{R"(["show_alert"])"}));
    auto alert = GameUI::alertUI();
    EXPECT_EQ(alert->enText()->text(), "");
    EXPECT_EQ(alert->cnText()->text(), "");
    ASSERT_EQ(alert->btnGroup()->rows().size(), 1u);
    EXPECT_EQ(alert->btnGroup()->rows()[0]->label(), "OK");
    // With a single row the last index is 0, so a requested index of 1 runs past the end and comes
    // round to 0.
    EXPECT_EQ(alert->btnGroup()->arrowIndex(), 0) << "default row 1 wraps to OK";
    press({"select"});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(GameUI::alertUI());
    EXPECT_EQ(notices.back(), R"(["close_alert"])");
}

TEST_F(DialogTest, AlertAndConfirmOpenTogetherAndCloseSilently) {
    GameUI::alert("A");
    GameUI::confrim("C");
    EXPECT_TRUE(GameUI::showingDialog());
    GameUI::closeConfrim();
    EXPECT_TRUE(GameUI::showingDialog());
    // One no longer in the root is still destroyed and forgotten.
    auto alert = GameUI::alertUI();
    // Taken off by hand, so that closeAlert() meets a dialog without a parent.
    root->removeChild(alert);
    GameUI::closeAlert();
    EXPECT_FALSE(GameUI::showingDialog());
    EXPECT_TRUE(alert->btnGroup()->rows().empty());
    // With nothing open, both calls must do nothing: no exception and no notice.
    GameUI::closeAlert();
    GameUI::closeConfrim();
    EXPECT_EQ(notices, (std::vector<std::string>{R"(["show_alert"])", R"(["show_confrim"])"})) << "no close notices";
}

// Before start-up has kept the game root (ctest runs each test in a program of its own).
TEST(DialogBeforeStartUp, NothingOpensWithoutAGameRoot) {
    loadAssets();
    if (qarn::MainGame::I()) GTEST_SKIP() << "this program has started the game already";
    int notices = 0;
    rt::Listener count = [&](rt::Event&) { ++notices; };
    app().stage()->addEventListener("kr_message", count);
    // The failure must leave nothing half done: no dialog is remembered as showing and no show
    // notice has gone out.
    EXPECT_THROW(GameUI::alert("A"), rt::ScriptError);
    EXPECT_FALSE(GameUI::showingDialog());
    EXPECT_EQ(notices, 0);
    // The listener refers to a local counter, so it has to leave the stage before the test
    // returns.
    app().stage()->removeEventListener("kr_message", count);
}

// Expected resting values for each kind. boxY centres the box on the 600 high stage: a height of
// 400 gives (600 - 400) / 2 = 100, and 300 gives 150. The list sits 80 above the box's lower edge,
// at 320 and 220.
struct LayoutCase {
    bool alert;
    double boxHeight, boxY, listY, cnHeight;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << (c.alert ? "alert" : "confirm"); }

struct DialogLayout : DialogTest, ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DialogLayout, BoxSlidesIntoTheMiddle) {
    const LayoutCase c = GetParam();
    if (c.alert) GameUI::alert("HELLO", "你好");
    else GameUI::confrim("HELLO", "你好");
    // The cast gives both branches a common base type, so d refers to the open dialog itself and
    // not to a copy.
    qarn::DialogUI& d = c.alert ? static_cast<qarn::DialogUI&>(*GameUI::alertUI()) : *GameUI::confrimUI();
    // The box starts just under the lower edge of the stage. After 3 frames it must be on its way,
    // and after 8 in all exactly at rest.
    EXPECT_EQ(d.box()->y, 600);
    EXPECT_EQ(d.dim()->width(), 800);
    EXPECT_EQ(d.dim()->height(), 600);
    app().step(3);
    EXPECT_GT(d.box()->y, c.boxY);
    EXPECT_LT(d.box()->y, 600);
    app().step(5);
    EXPECT_EQ(d.box()->y, c.boxY);
    EXPECT_EQ(d.box()->contentBounds().height, c.boxHeight);
    EXPECT_GT(d.enText()->width(), 0);
    EXPECT_DOUBLE_EQ(d.enText()->x, (800 - d.enText()->width()) / 2);
    EXPECT_EQ(d.cnText()->y, 98);
    EXPECT_EQ(d.cnText()->height(), c.cnHeight);
    EXPECT_EQ(d.btnGroup()->y, c.listY);
    // Centred and then moved 30 to the right: a list 200 wide would stand at 300 + 30 = 330.
    EXPECT_DOUBLE_EQ(d.btnGroup()->x, (800 - d.btnGroup()->width()) / 2 + 30);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DialogLayout,
                         ::testing::Values(LayoutCase{true, 400, 100, 320, 300}, LayoutCase{false, 300, 150, 220, 100}));

TEST_F(DialogTest, TheDimLayerTakesClicksAimedBelow) {
    auto below = rt::make<rt::Sprite>();
    // Filled over the whole stage, so the second click, made once the dialog is closed, has
    // something to hit.
    below->graphics.beginFill(0xFF0000);
    below->graphics.drawRect(0, 0, 800, 600);
    int clicks = 0;
    below->addEventListener(rt::MouseEvent::CLICK, [&] { ++clicks; });
    root->addChild(below);
    GameUI::confrim("C");
    app().step(10);
    // The confirm's box rests at y = 150, so a click at y = 50 misses the box and meets the dim
    // layer above it.
    app().click(400, 50);
    app().step(2);
    EXPECT_EQ(clicks, 0);
    GameUI::closeConfrim();
    app().click(400, 50);
    app().step(2);
    EXPECT_EQ(clicks, 1);
    root->removeChild(below);
}

TEST_F(DialogTest, WithoutChineseCaptionsThereIsNoChineseLine) {
    // Switched off before the dialogs are built, because it decides whether the Chinese fields,
    // the captions under the buttons included, are created at all.
    GameUI::SHOW_CN_TEXT = false;
    GameUI::alert("A", "甲");
    GameUI::confrim("C", "丙");
    EXPECT_FALSE(GameUI::alertUI()->cnText());
    EXPECT_FALSE(GameUI::confrimUI()->cnText());
    EXPECT_FALSE(GameUI::confrimUI()->btnGroup()->rows()[1]->underline()->caption());
}

TEST_F(DialogTest, EveryButtonCaptionShowsWholeEndingUnderItsRow) {
    // "知道了" is wider than "OK": its field grows leftwards instead of cutting it.
    GameUI::alert("A", "甲");
    GameUI::confrim("C", "丙");
    app().step(10);
    for (const auto& list : {GameUI::alertUI()->btnGroup(), GameUI::confrimUI()->btnGroup()}) {
        for (int i = 0; i < static_cast<int>(list->rows().size()); ++i) {
            // Only the current row carries its caption text, so each row is made current before it
            // is measured.
            list->setArrowIndex(i, false);
            const auto& row = *list->rows()[static_cast<size_t>(i)];
            const rt::TextField& caption = *row.underline()->caption();
            SCOPED_TRACE(caption.text());
            EXPECT_LE(caption.textWidth() + 4, caption.width()) << "the text and its gutters fit the field";
            // The field's right edge stays at the label's right edge. With a label 50 wide and a
            // field 70 wide, x would be -20.
            EXPECT_DOUBLE_EQ(caption.x + caption.width(), row.labelText()->width()) << "ending under the row's end";
            EXPECT_TRUE((rt::Rectangle{0, 0, 800, 600}).containsRect(caption.getBounds(root.get())));
        }
    }
    EXPECT_TRUE(app().renderPng(::testing::TempDir() + "confirm_over_alert.png"));
}

TEST(UIUtilsTest, FormatsWithTheDefaultTheRequestOrTheLockedFont) {
    using qarn::UIUtils;
    int hooked = 0;
    UIUtils::formatTextFunction = [&](rt::TextField&) { ++hooked; };
    rt::TextField field;
    UIUtils::formatText(field, rt::TextFormat{.size = 20});
    EXPECT_EQ(field.defaultTextFormat().font, "黑体");
    EXPECT_EQ(field.defaultTextFormat().size, 20);
    UIUtils::formatText(field, rt::TextFormat{.font = "楷体"});
    EXPECT_EQ(field.defaultTextFormat().font, "楷体");

    UIUtils::LOCK_FONT = "Droid Sans Fallback";
    // The locked font wins over the requested one, while the requested size of 30 is still
    // applied.
    UIUtils::formatText(field, rt::TextFormat{.font = "楷体", .size = 30});
    EXPECT_EQ(field.defaultTextFormat().font, "Droid Sans Fallback");
    const rt::TextFormat before = field.defaultTextFormat();
    UIUtils::formatText(field);
    EXPECT_EQ(field.defaultTextFormat(), before) << "no request leaves the format alone";
    // The hook ran in each of the four formatText calls above, including the last one, which
    // changed nothing.
    EXPECT_EQ(hooked, 4) << "the hook runs every time";
    // Both settings are static and the hook refers to a local counter, so they are cleared before
    // the test ends.
    UIUtils::LOCK_FONT.reset();
    UIUtils::formatTextFunction = nullptr;
}
