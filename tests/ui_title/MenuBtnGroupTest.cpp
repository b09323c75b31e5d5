/*
 * Drives the title menu from its table of entries through keys, pointer and taps, and checks row
 * places, highlights, sounds, sub-menus and the screens asked for. makeMenu builds the menu on the
 * root and keeps it in the fixture's group, which highlighted() and TearDown read, so a test that
 * builds a second menu takes the first one down by itself. Choosing an entry without a sub-menu
 * starts a blink, and its action runs after that, which is why tests step about 31 frames before
 * they read screenLog().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "TitleTestSupport.h"
#include "data/GameData.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"
#include "rt/TouchEvent.h"

using qarn::GameMode;
using qarn::MenuBtnPtr;

namespace {

// Flattens the buttons to their labels in row order, so that one comparison checks both the
// entries and their order.
std::vector<std::string> labels(const std::vector<MenuBtnPtr>& btns) {
    std::vector<std::string> out;
    for (const auto& b : btns) out.push_back(b->label);
    return out;
}

}  // namespace

TEST_F(TitleTest, EachLabelSetsItsModeAndOpensItsScreen) {
    struct Case {
        const char* label;
        bool howToPlay;
        int mode;
        const char* screen;
        bool reset;
    };
    // The how-to-play flag turns just the two ACRADE modes to another screen: SURVIVOR goes to
    // select even with it on. The score is reset for the ACRADE modes and SURVIVOR and kept for
    // the others.
    const Case cases[] = {
        {"TEAM ACRADE", true, GameMode::TEAM_ACRADE, "howtoplay", true},
        {"TEAM ACRADE", false, GameMode::TEAM_ACRADE, "select", true},
        {"SINGLE ACRADE", true, GameMode::SINGLE_ACRADE, "howtoplay", true},
        {"SINGLE ACRADE", false, GameMode::SINGLE_ACRADE, "select", true},
        {"SURVIVOR", true, GameMode::SURVIVOR, "select", true},
        {"TEAM VS PEOPLE", true, GameMode::TEAM_VS_PEOPLE, "select", false},
        {"TEAM VS CPU", true, GameMode::TEAM_VS_CPU, "select", false},
        {"SINGLE VS PEOPLE", true, GameMode::SINGLE_VS_PEOPLE, "select", false},
        {"SINGLE VS CPU", true, GameMode::SINGLE_VS_CPU, "select", false},
        {"TRAINING", true, GameMode::TRAINING, "select", false},
        {"OPTION", true, 0, "option", false},
        {"CREDITS", true, 0, "credits", false},
    };
    // The table holds a single entry because labelAction is asked by label and needs no row of
    // that name.
    auto menuGroup = makeMenu(menuTable({menuEntry("OPTION")}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.howToPlay ? " with how-to-play" : ""));
        qarn::GameConfig::SHOW_HOW_TO_PLAY = c.howToPlay;
        // A mode of 0 and a score of 99 are marks set before each case: OPTION and CREDITS must
        // leave both as they are, and a reset shows as 0.
        GameMode::currentMode = 0;
        qarn::GameData::I()->score = 99;
        forgetScreens();
        auto action = menuGroup->labelAction(c.label);
        ASSERT_TRUE(action);
        action();
        EXPECT_EQ(GameMode::currentMode, c.mode);
        EXPECT_EQ(screenLog(), std::vector<std::string>{c.screen});
        EXPECT_EQ(qarn::GameData::I()->score, c.reset ? 0 : 99);
    }
    // TEAM PLAY is a parent entry that just opens its sub-menu, so like an unknown label it has no
    // action and yields an empty function.
    EXPECT_FALSE(menuGroup->labelAction("TEAM PLAY"));
    EXPECT_FALSE(menuGroup->labelAction("WHATEVER"));
}

TEST_F(TitleTest, PlatformTableIsUsedAndTheDefaultOnlyWithout) {
    EXPECT_EQ(labels(makeMenu(phoneTable())->btns()),
              (std::vector<std::string>{"TEAM PLAY", "SINGLE PLAY", "OPTION", "TRAINING"}));
    // makeMenu overwrites group and TearDown takes down the last one, so the first menu has to
    // leave the root here.
    group->destory();
    root->removeChild(group);
    // An empty value stands for a platform without a table, which brings in the built-in entries.
    EXPECT_EQ(labels(makeMenu(rt::Value())->btns()),
              (std::vector<std::string>{"TEAM PLAY", "SINGLE PLAY", "OPTION", "TRAINING", "CREDITS", "MORE GAMES"}));
    ASSERT_TRUE(group->btns()[0]->children);
    EXPECT_EQ(labels(*group->btns()[0]->children),
              (std::vector<std::string>{"TEAM ACRADE", "TEAM VS PEOPLE", "TEAM VS CPU"}));
}

TEST_F(TitleTest, RowsStepDiagonallyAndAnOpenSubMenuPushesTheRestDown) {
    auto m = makeMenu(phoneTable());
    const auto& b = m->btns();
    for (int i = 0; i < 4; ++i) {
        // Each row lies 40 to the left of and 80 below the one before, so row 3 is at (-120, 240).
        EXPECT_EQ(b[i]->ui->x, -40 * i);
        EXPECT_EQ(b[i]->ui->y, 80 * i);
    }
    EXPECT_EQ(highlighted(), std::vector<std::string>{"TEAM PLAY"}) << "first entry highlighted outside touch mode";
    // SetUp zeroes the counters before the menu is built, so this one move sound belongs to the
    // first highlight.
    EXPECT_EQ(SoundCount::moves, 1);

    press({"select"});
    app().step(10);
    ASSERT_EQ(m->openEntry(), b[0]);
    const auto& kids = *b[0]->children;
    // Sub-menu rows step by 40 to the left and 60 down, starting one full row below their parent:
    // (-40, 80), then (-80, 140).
    EXPECT_EQ(kids[0]->ui->x, -40);
    EXPECT_EQ(kids[0]->ui->y, 80);
    EXPECT_EQ(kids[1]->ui->x, -80);
    EXPECT_EQ(kids[1]->ui->y, 140);
    EXPECT_EQ(kids[0]->ui->scaleX, 1);
    // Two children push the later rows by 2 * 40 to the left and 2 * 60 down, so row 1 goes from
    // (-40, 80) to (-120, 200).
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(b[i]->ui->x, -40 * i - 80);
        EXPECT_EQ(b[i]->ui->y, 80 * i + 120);
    }
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"TEAM PLAY", "TEAM ACRADE"}))
        << "the open entry keeps its highlight, the first child takes the cursor";
    // With a sub-menu open the index counts its children, so 0 means TEAM ACRADE here and not TEAM
    // PLAY.
    EXPECT_EQ(m->btnIndex(), 0);
}

// The Chinese caption stands on its highlight bar, on a row and on a sub-menu row alike
// (black below the bar's edge or on its outline, on the dark backdrop, it reads as cut).
TEST_F(TitleTest, EachCaptionStandsWhollyOnItsHighlightBar) {
    auto m = makeMenu(phoneTable());
    press({"select"});
    app().step(10);
    const auto& b = m->btns();
    ASSERT_EQ(m->openEntry(), b[0]);
    for (const auto& btn : {b[0], (*b[0]->children)[0]}) {
        SCOPED_TRACE(btn->label);
        auto bg = btn->ui->child<rt::MovieClip>("bg");
        ASSERT_TRUE(bg && bg->visible);
        // Optional, so that a background lacking either part fails the assertion below instead of
        // comparing empty rectangles.
        std::optional<rt::Rectangle> bar, caption;
        for (const auto& c : bg->children()) {
            if (!c->visible) continue;
            // Both parts are measured in the button's own space, which makes their edges
            // comparable. A shape or a movie clip counts as the bar, any other visible child as
            // the caption.
            const auto r = c->getBounds(btn->ui.get());
            (std::dynamic_pointer_cast<rt::Shape>(c) || std::dynamic_pointer_cast<rt::MovieClip>(c) ? bar : caption) = r;
        }
        ASSERT_TRUE(bar && caption);
        // Inside the bar's dark outline (3 px at the bar's scale) too: the glyphs on it are lost.
        const double outline = 3 * bg->scaleY;
        EXPECT_GE(caption->top(), bar->top() + outline);
        EXPECT_LE(caption->bottom(), bar->bottom() - outline) << "the caption runs onto its bar's lower edge";
    }
}

TEST_F(TitleTest, KeysWrapAndBackClosesTheSubMenuOntoItsParent) {
    auto m = makeMenu(phoneTable());
    // Up from row 0 wraps to the last of four rows, index 3, and down wraps back to 0.
    press({"up"});
    EXPECT_EQ(m->btnIndex(), 3);
    press({"down"});
    EXPECT_EQ(m->btnIndex(), 0);
    press({"back"});
    EXPECT_EQ(m->btnIndex(), 0) << "back at top level does nothing";
    EXPECT_FALSE(m->openEntry());

    press({"down"});
    press({"select"});
    ASSERT_EQ(m->openEntry(), m->btns()[1]);
    // Opening put the cursor on the first child, so one step down reaches the second and last one.
    press({"down"});
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"SINGLE PLAY", "SINGLE VS CPU"}));
    press({"down"});
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"SINGLE PLAY", "SINGLE ACRADE"})) << "wraps in the sub-menu";

    press({"back"});
    EXPECT_FALSE(m->openEntry());
    // The index counts top rows again and returns to the parent's row, not to the child's position
    // or to 0.
    EXPECT_EQ(m->btnIndex(), 1);
    for (const auto& c : *m->btns()[1]->children) EXPECT_FALSE(c->ui->parent());
    app().step(10);
    // Row 2 rests at 2 * 80 = 160; the open sub-menu had pushed it to 280.
    EXPECT_EQ(m->btns()[2]->ui->y, 160) << "rows back in place";
    press({"down"});
    EXPECT_EQ(m->btnIndex(), 2);
}

TEST_F(TitleTest, ChoosingTheOpenEntryClosesItAndAnotherEntrySwitchesSubMenus) {
    auto m = makeMenu(phoneTable());
    press({"select"});
    ASSERT_EQ(m->openEntry(), m->btns()[0]);
    // The background's frame shows the state of an entry: 2 while its sub-menu is open, 1 while it
    // is closed.
    EXPECT_EQ(m->btns()[0]->bg()->currentFrame(), 2);

    // The pointer highlights TEAM PLAY again, a click closes it.
    m->btns()[0]->ui->dispatchEvent(rt::MouseEvent::MOUSE_OVER);
    m->btns()[0]->ui->dispatchEvent(rt::MouseEvent::CLICK);
    EXPECT_FALSE(m->openEntry());
    EXPECT_EQ(m->btns()[0]->bg()->currentFrame(), 1);

    press({"select"});
    // The click comes without a MOUSE_OVER first, so it must move the cursor as well as switch the
    // sub-menus.
    m->btns()[1]->ui->dispatchEvent(rt::MouseEvent::CLICK);
    EXPECT_EQ(m->openEntry(), m->btns()[1]);
    EXPECT_FALSE(m->btns()[0]->isOpen());
    for (const auto& c : *m->btns()[0]->children) EXPECT_FALSE(c->ui->parent());
    // Open children are added to the menu itself, beside the top rows, and not to their parent's
    // button.
    for (const auto& c : *m->btns()[1]->children) EXPECT_EQ(c->ui->parent(), m);
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"SINGLE PLAY", "SINGLE ACRADE"}));
}

TEST_F(TitleTest, ActionRunsWhenTheElasticBlinkEndsAndInputWaitsMeanwhile) {
    auto m = makeMenu(menuTable({menuEntry("OPTION"), menuEntry("CREDITS")}));
    const auto ui = m->btns()[0]->ui;
    // Done by hand instead of with press(), which would step a second frame before the first
    // checks.
    keys->held = {"select"};
    app().step();
    keys->held.clear();
    EXPECT_FALSE(m->enabled);
    EXPECT_EQ(SoundCount::confirms, 1);
    double low = ui->alpha, high = ui->alpha;
    for (int f = 0; f < 25; ++f) {
        // Down is held on every other frame, so each hold is a fresh key press that would move the
        // cursor if input were still read.
        keys->held = f % 2 ? std::set<std::string>{} : std::set<std::string>{"down"};
        app().step();
        low = std::min(low, ui->alpha);
        high = std::max(high, ui->alpha);
    }
    keys->held.clear();
    // The pointer is shut out during the blink too: a click on CREDITS must neither move the
    // cursor nor change which action runs.
    m->btns()[1]->ui->dispatchEvent(rt::MouseEvent::CLICK);
    EXPECT_TRUE(screenLog().empty());
    EXPECT_EQ(m->btnIndex(), 0) << "keys do nothing during the blink";
    // The blink swings alpha well outside 0 to 1, so its extremes are collected frame by frame and
    // not read at one moment.
    EXPECT_LT(low, -0.5);
    EXPECT_GT(high, 1) << "elastic overshoot";
    app().step(6);
    EXPECT_EQ(screenLog(), std::vector<std::string>{"option"});
    EXPECT_EQ(ui->alpha, 1);
    EXPECT_TRUE(m->enabled);
}

TEST_F(TitleTest, FuncRunsInsteadOfTheLabelAction) {
    int runs = 0;
    // The entry is called OPTION on purpose: its label has an action of its own, and the empty
    // screen log proves that func took its place.
    auto m = makeMenu(menuTable({menuEntry("OPTION", {}, [&] { ++runs; })}));
    press({"select"});
    app().step(31);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(screenLog().empty());
}

TEST_F(TitleTest, MoreGamesAndUnknownLabelsLeaveTheMenuEnabled) {
    auto m = makeMenu(menuTable({menuEntry("MORE GAMES"), menuEntry("SOMETHING")}));
    press({"select"});
    app().step(31);
    // MORE GAMES goes to the platform and opens no screen, so the menu has to be usable again
    // afterwards.
    EXPECT_EQ(menu->moreGamesCalls, 1);
    EXPECT_TRUE(m->enabled);
    // The second entry's label has no action at all. The blink still runs, and the menu must come
    // out of it enabled and on the root.
    press({"down"});
    press({"select"});
    app().step(31);
    EXPECT_TRUE(m->enabled);
    EXPECT_EQ(m->parent(), root);
    EXPECT_TRUE(screenLog().empty());
    EXPECT_EQ(GameMode::currentMode, 0);
}

TEST_F(TitleTest, KeysDoNothingWhileADialogShowsOrTheMenuIsDisabled) {
    auto m = makeMenu(phoneTable());
    qarn::GameUI::alert("HI", "嗨");
    press({"down"});
    EXPECT_EQ(m->btnIndex(), 0);
    qarn::GameUI::closeAlert();
    // The disabled menu ignores the pointer as well as the keys; the last step shows that setting
    // the flag back is enough to resume.
    m->enabled = false;
    press({"down"});
    m->btns()[2]->ui->dispatchEvent(rt::MouseEvent::MOUSE_OVER);
    EXPECT_EQ(m->btnIndex(), 0);
    m->enabled = true;
    press({"down"});
    EXPECT_EQ(m->btnIndex(), 1);
}

TEST_F(TitleTest, TouchHighlightsOnTheFirstTapAndActsOnTheSecond) {
    // Set before makeMenu, since the scale, the shift down and the missing first highlight are
    // already in place when it returns.
    qarn::GameConfig::TOUCH_MODE = true;
    auto m = makeMenu(phoneTable());
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(m->scaleX, 1.3);
    EXPECT_EQ(m->y, 150) << "moved 50 down";
    auto tapOn = [&](const MenuBtnPtr& b) {
        const rt::Point p = middleOf(*b->labelText());
        app().tap(1, p.x, p.y);
        app().step();
    };
    tapOn(m->btns()[2]);
    EXPECT_EQ(highlighted(), std::vector<std::string>{"OPTION"});
    // The first tap just moves the highlight, so no confirm sound may have played yet.
    EXPECT_EQ(SoundCount::confirms, 0);
    tapOn(m->btns()[2]);
    EXPECT_EQ(SoundCount::confirms, 1);
    app().step(31);
    EXPECT_EQ(screenLog(), std::vector<std::string>{"option"});

    forgetScreens();
    tapOn(m->btns()[0]);
    EXPECT_EQ(m->openEntry(), m->btns()[0]) << "an entry with a sub-menu opens on the first tap";
}

// The area is 10 to 590 in the parent: a menu of 8 rows is drawn smaller to fit it whole,
// one too long even at the smallest scale keeps the cursor's row in it, and the phone's
// table stays as it is put until an open sub-menu would reach the bottom.
TEST_F(TitleTest, LongMenusShrinkToTheAreaAndOnlyTooLongOnesScrollWithTheCursor) {
    auto rowsOf = [](int n) {
        std::vector<rt::ObjectPtr> entries;
        for (int i = 0; i < n; ++i) entries.push_back(menuEntry("ROW"));
        return menuTable(entries);
    };
    auto rowBounds = [&](const MenuBtnPtr& b) { return b->ui->getBounds(root.get()); };
    auto m = makeMenu(rowsOf(8));
    // Rows are 80 apart and the last ends 5 short of its step, so 8 rows are 635 high and the
    // scale is 580 / 635, about 0.913.
    EXPECT_DOUBLE_EQ(m->scaleY, 580.0 / (8 * 80 - 5));
    // Eight steps down visit each row and wrap to the first; the whole menu must stay in the area
    // wherever the cursor is.
    for (int i = 0; i < 8; ++i) {
        press({"down"});
        app().step(10);
        for (const auto& b : m->btns()) {
            EXPECT_GE(rowBounds(b).y, 10 - 1e-9);
            EXPECT_LE(rowBounds(b).bottom(), 590 + 1e-9);
        }
    }
    group->destory();
    root->removeChild(group);

    auto tooLong = makeMenu(rowsOf(20));
    EXPECT_DOUBLE_EQ(tooLong->scaleY, qarn::MenuBtnGroup::MIN_SCALE);
    // 19 steps take the cursor from row 0 to row 19, the last one.
    for (int i = 0; i < 19; ++i) press({"down"});
    app().step(10);
    const rt::Rectangle last = rowBounds(tooLong->btns().back());
    EXPECT_TRUE(last.y >= 10 && last.bottom() <= 590) << "the cursor's row " << last.toString();
    EXPECT_LT(rowBounds(tooLong->btns().front()).y, 0) << "the first rows have gone up";
    group->destory();
    root->removeChild(group);

    qarn::GameConfig::TOUCH_MODE = true;
    auto phone = makeMenu(phoneTable());
    EXPECT_EQ(phone->scaleY, 1.3);
    // Closed, the four rows are 315 * 1.3 = 409.5 high and end at 559.5, still above 590.
    EXPECT_EQ(phone->y, 150) << "the closed menu fits where it was put";
    press({"select"});
    app().step(10);
    // Open, the height is (320 + 120 - 5) * 1.3 = 565.5, so the top has to rise from 150 to 24.5
    // for the bottom to meet 590.
    EXPECT_NEAR(phone->y, 590 - (4 * 80 + 2 * 60 - 5) * 1.3, 1e-9) << "moved up by what the sub-menu adds";
    EXPECT_LE(rowBounds(phone->btns().back()).bottom(), 590) << "TRAINING stays on the screen";
}

TEST_F(TitleTest, PointerOnATopRowWhileASubMenuIsOpenLeavesKeysInTheSubMenu) {
    auto m = makeMenu(phoneTable());
    press({"select"});
    m->btns()[3]->ui->dispatchEvent(rt::MouseEvent::MOUSE_OVER);
    // The pointer and the sub-menu share one index, and 3 lies beyond the two children, so select
    // finds nothing to choose.
    EXPECT_EQ(m->btnIndex(), 3);
    press({"select"});
    app().step(31);
    EXPECT_TRUE(screenLog().empty()) << "no sub-menu entry at that position";
    EXPECT_EQ(m->openEntry(), m->btns()[0]);
    // From 3, down wraps to child 0 and the cursor is back inside the sub-menu.
    press({"down"});
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"TEAM PLAY", "TEAM ACRADE"}));
}
