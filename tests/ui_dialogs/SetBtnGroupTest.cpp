/*
 * Exercises the option list used by menus and dialogs: how it places rows and cursor, how keys,
 * taps, hover and clicks move the cursor, step an option or choose a button, and what it then
 * reports. The fixture builds lists on the game root and turns their SELECT and OPTION_CHANGE
 * events into short strings in one vector, so tests can compare content and order together. Sounds
 * are counted beside them, and filling a list already plays one move, so tests that count moves
 * reset the counter first. Later tests cover the settings page built from config or a platform
 * table, and the scrolling window of long lists.
 */
#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "interfaces/SetBtnEvent.h"
#include "rt/Function.h"
#include "ui/SetBtnGroup.h"

using qarn::SetBtn;
using qarn::SetBtnEvent;
using qarn::SetBtnGroup;
using qarn::SetBtnGroupPtr;

namespace {

// The third field is the value a row reports and is matched against. It starts at 1, so EASY at
// index 0 reports 1.
const std::vector<SetBtn::Option> kLevels = {{"EASY", "简单", 1}, {"NORMAL", "正常", 2}, {"HARD", "困难", 3}};

// Destroys the lists before the base TearDown runs, since a list goes on polling the keys until
// then and the root is shared with later tests. A list that a test has destroyed itself is
// destroyed here once more, so destory() has to bear a second call.
struct SetBtnGroupTest : DialogsTest {
    void TearDown() override {
        for (auto& l : lists) {
            l->destory();
            if (l->parent()) l->parent()->removeChild(l);
        }
        DialogsTest::TearDown();
    }
    // A list on the root that records what it reports.
    SetBtnGroupPtr makeList(int direct = 1) {
        auto list = rt::make<SetBtnGroup>();
        // 1 runs the rows downwards, 0 across. It is set before the list is filled, because
        // filling is what places the rows.
        list->direct = direct;
        root->addChild(list);
        for (const char* type : {SetBtnEvent::SELECT, SetBtnEvent::OPTION_CHANGE}) {
            list->addEventListener(type, [this](rt::Event& e) {
                auto& b = static_cast<SetBtnEvent&>(e);
                // One listener serves both event types: a choice becomes "SELECT A", a stepped
                // option becomes "AI_level=3".
                reports.push_back(e.type() == SetBtnEvent::SELECT ? "SELECT " + b.selectedLabel
                                                                  : b.optionKey + "=" + b.optionValue.toString());
            });
        }
        lists.push_back(list);
        return list;
    }
    // Three buttons A, B, C and, with `levels`, a setting row "LEVEL" after them.
    SetBtnGroupPtr abc(int direct = 1, bool levels = false) {
        auto list = makeList(direct);
        std::vector<SetBtnGroup::BtnData> data = {{.label = "A", .cn = "甲"}, {.label = "B", .cn = "乙"},
                                                  {.label = "C", .cn = "丙"}};
        // Becomes row 3, the index the tests use for the option row. The key given here is the one
        // its reports carry.
        if (levels) data.push_back({.label = "LEVEL", .cn = "等级", .options = kLevels, .optoinKey = "AI_level"});
        list->setBtnData(data);
        return list;
    }
    // A row without options has no current option, hence the null test before its label is read.
    static std::string shown(const SetBtn& row) { return row.getOption() ? row.getOption()->label : "(button)"; }

    std::vector<SetBtnGroupPtr> lists;
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(SetBtnGroupTest, FillingPlacesRowsAndCursorPlaysOnceAndSwitchesInputOn) {
    // Switched off first, so that the check below proves that filling the list turned it on.
    qarn::GameInputer::enabled = false;
    auto list = abc();
    EXPECT_TRUE(qarn::GameInputer::enabled);
    EXPECT_EQ(SoundCount::moves, 1);
    EXPECT_EQ(list->arrowIndex(), 0);
    EXPECT_EQ(list->rows()[2]->x, 100);
    // Rows start at (100, 50) and follow each other by 75, so the third lies at y = 200. The
    // cursor stands 10 left of its row and 15 below the row's top.
    EXPECT_EQ(list->rows()[2]->y, 50 + 2 * 75);
    EXPECT_EQ(list->arrow()->x, 90);
    EXPECT_EQ(list->arrow()->y, 65);
    EXPECT_EQ(list->getChildIndex(list->arrow()), list->numChildren() - 1) << "cursor above the rows";

    auto across = abc(0);
    // Across, the same step of 75 goes into x, which gives 250, and y stays at 50.
    EXPECT_EQ(across->rows()[2]->x, 100 + 2 * 75);
    EXPECT_EQ(across->rows()[2]->y, 50);
}

TEST_F(SetBtnGroupTest, UpAndDownWrapAroundWithTheMoveSound) {
    auto list = abc();
    // Filling the list has already played the move sound once. From here three moves are counted,
    // the wrapping ones included.
    SoundCount::moves = 0;
    press({"up"});
    EXPECT_EQ(list->arrowIndex(), 2);
    press({"down"});
    EXPECT_EQ(list->arrowIndex(), 0);
    press({"down"});
    EXPECT_EQ(list->arrowIndex(), 1);
    EXPECT_EQ(SoundCount::moves, 3);
    list->setArrowIndex(1);
    EXPECT_EQ(SoundCount::moves, 3) << "the current index plays nothing";
    EXPECT_TRUE(reports.empty());
}

TEST_F(SetBtnGroupTest, AHorizontalListMovesWithLeftAndRightAndNeverStepsOptions) {
    auto list = abc(0, true);
    // Up and down belong to the vertical direction, so they must leave a horizontal list's cursor
    // at 0.
    press({"up"});
    press({"down"});
    EXPECT_EQ(list->arrowIndex(), 0);
    press({"left"});
    EXPECT_EQ(list->arrowIndex(), 3);
    // The cursor stands on the option row here, and "right" still moves it on, from 3 round to 0,
    // instead of stepping the option. The next press reaches 1.
    press({"right"});
    press({"right"});
    EXPECT_EQ(list->arrowIndex(), 1);
    EXPECT_EQ(shown(*list->rows()[3]), "EASY");
    EXPECT_TRUE(reports.empty());
}

TEST_F(SetBtnGroupTest, OptionRowsStepWithWrapAndReportKeyAndValue) {
    auto list = abc(1, true);
    list->setArrowIndex(3);
    SoundCount::moves = 0;
    press({"left"});
    EXPECT_EQ(shown(*list->rows()[3]), "HARD") << "back from the first wraps to the last";
    press({"right"});
    EXPECT_EQ(shown(*list->rows()[3]), "EASY") << "forward from the last wraps to the first";
    // Reports carry the option's value and not its index: HARD is the third option with the value
    // 3, EASY the first with the value 1.
    EXPECT_EQ(reports, (std::vector<std::string>{"AI_level=3", "AI_level=1"}));
    EXPECT_EQ(SoundCount::moves, 2);

    // The confirm sound plays on an option row too, but no SELECT goes out, so a listener cannot
    // mistake it for a button.
    press({"select"});
    EXPECT_EQ(SoundCount::confirms, 1);
    EXPECT_EQ(reports.size(), 2u) << "choosing an option row reports nothing";
    list->setArrowIndex(0);
    press({"right"});
    EXPECT_EQ(reports.size(), 2u) << "a button row has no options to step";
}

TEST_F(SetBtnGroupTest, OptionLayoutFollowsTheShownOption) {
    auto list = abc(1, true);
    const SetBtn& row = *list->rows()[3];
    // The parts follow one another from the label's width: for a label 60 wide and an option 40
    // wide, the left arrow stands at 110, the option at 120 and the right arrow at 170. The widths
    // are read anew on each call, so the same check serves after the option has changed.
    auto check = [&] {
        EXPECT_EQ(row.prevArrow()->x, row.labelText()->width() + 50);
        EXPECT_EQ(row.optionText()->x, row.prevArrow()->x + 10);
        EXPECT_EQ(row.nextArrow()->x, row.optionText()->x + row.optionText()->width() + 10);
        // The right arrow is the left one mirrored.
        EXPECT_EQ(row.nextArrow()->scaleX, -1);
        EXPECT_EQ(row.prevArrow()->name, "prevArrow");
    };
    check();
    const double narrow = row.optionText()->width();
    list->rows()[3]->setOptionByValue(2);
    EXPECT_EQ(shown(row), "NORMAL");
    // Makes sure the second check means something: NORMAL is wider than EASY, so the right arrow
    // has had to move.
    EXPECT_GT(row.optionText()->width(), narrow);
    check();
    EXPECT_TRUE(reports.empty()) << "setting by value sends nothing";
}

TEST_F(SetBtnGroupTest, UpAndSelectInOneFrameChooseTheRowThatWasCurrent) {
    auto list = abc();
    list->setArrowIndex(1);
    // Both keys are down in the same frame. The cursor goes from 1 to 0, yet B is reported: the
    // choice belongs to the row that was current when the frame began.
    press({"up", "select"});
    EXPECT_EQ(list->arrowIndex(), 0);
    EXPECT_EQ(reports, (std::vector<std::string>{"SELECT B"}));
}

TEST_F(SetBtnGroupTest, OnSelectRunsBeforeTheListReportsTheChoice) {
    auto list = abc();
    list->rows()[0]->onSelect = [this] { reports.push_back("onSelect"); };
    press({"select"});
    EXPECT_EQ(reports, (std::vector<std::string>{"onSelect", "SELECT A"}));
}

TEST_F(SetBtnGroupTest, SetBtnDataShowsTheGivenValueOrTheFirstOption) {
    struct Case {
        rt::Value value;
        const char* shows;
    };
    // Values are matched loosely: true counts as 1 and shows EASY, the text "2" counts as 2 and
    // shows NORMAL. No value, or 9, which no option has, falls back to the first option.
    for (const Case& c : {Case{rt::Value(), "EASY"}, Case{3, "HARD"}, Case{true, "EASY"}, Case{"2", "NORMAL"},
                          Case{9, "EASY"}}) {
        auto list = makeList();
        list->setBtnData({{.label = "LEVEL", .cn = "等级", .options = kLevels, .optionValue = c.value}});
        EXPECT_EQ(shown(*list->rows()[0]), c.shows) << c.value.toString();
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(SetBtnGroupTest, WithoutAPlatformTableTheSettingsShowTheEngineRowsAndTheirValues) {
    auto& config = *qarn::GameData::I()->config;
    // The engine's own level row shows HARD for 4, unlike the list in kLevels, where HARD is 3.
    config.setValueByKey("AI_level", 4);
    config.setValueByKey("fightTime", 45);  // no such option
    config.setValueByKey("quality", "best");
    auto list = makeList();
    list->initMainSet();
    std::vector<std::string> rows;
    for (const auto& r : list->rows()) rows.push_back(r->label() + ":" + shown(*r));
    EXPECT_EQ(rows, (std::vector<std::string>{"P1 KEY SET:(button)", "P2 KEY SET:(button)", "COM LEVEL:HARD",
                                              "OPERATE MODE:CLASSIC", "LIFE:100%", "TIME:30s", "SOUND:70%",
                                              "BGM:70%", "QUALITY:BEST", "APPLY:(button)"}));
    EXPECT_EQ(config.fightTime, 45) << "left unchanged until the row is stepped";
    // The row shows 30s as its fallback although the config holds 45, so one step to the right
    // goes on from the shown option and reports 60.
    list->setArrowIndex(5);
    press({"right"});
    EXPECT_EQ(reports, (std::vector<std::string>{"fightTime=60"}));
    EXPECT_EQ(list->rows()[5]->underline()->caption()->text(), "对战时间 - 60秒");
    // The config belongs to the running game and outlives this test, so the three changed keys are
    // set again.
    config.setValueByKey("fightTime", 60);
    config.setValueByKey("AI_level", 1);
    config.setValueByKey("quality", "medium");
}

TEST_F(SetBtnGroupTest, APlatformTableRowRunsItsSelectBeforeTheReport) {
    auto row = rt::make<rt::Object>();
    row->set("txt", "GAMEPAD");
    row->set("cn", "手柄");
    // A script function stored under "select", as a platform's table supplies it. It must run
    // before the list sends SELECT for the same row.
    row->set("select", rt::Value(rt::Function::wrap([this] { reports.push_back("select"); })));
    platform()->settingMenu = rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{rt::Value(row)}));
    auto list = makeList();
    list->initMainSet();
    // The table has a single row; the list adds the APPLY row after it by itself.
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->rows()[1]->label(), "APPLY");
    press({"select"});
    EXPECT_EQ(reports, (std::vector<std::string>{"select", "SELECT GAMEPAD"}));
}

TEST_F(SetBtnGroupTest, TheUnderlineMarksOnlyTheCurrentRowWithItsCaption) {
    auto list = abc(1, true);
    const auto& a = *list->rows()[0];
    EXPECT_EQ(a.underline()->parent().get(), &a);
    EXPECT_TRUE(a.underline()->visible);
    EXPECT_EQ(a.underline()->caption()->text(), "甲");
    EXPECT_DOUBLE_EQ(a.underline()->caption()->width(), a.labelText()->width());
    list->setArrowIndex(3);
    // When the cursor leaves, the underline is taken off the row and its caption emptied, so no
    // text stays behind under A.
    EXPECT_FALSE(a.underline()->parent());
    EXPECT_EQ(a.underline()->caption()->text(), "");
    EXPECT_EQ(list->rows()[3]->underline()->caption()->text(), "等级 - 简单");
    EXPECT_LT(list->rows()[3]->underline()->line()->scaleX, 1);
    // 12 frames at 30 a second are 0.4 s, enough for the line's growth of 0.3 s to finish.
    app().step(12);
    EXPECT_EQ(list->rows()[3]->underline()->line()->scaleX, 1) << "grown in 0.3 s";
}

TEST_F(SetBtnGroupTest, WithKeysSwitchedOffNothingReacts) {
    auto list = abc(1, true);
    // Blocks the pointer as well as the keys: neither the hover nor the click on row B below may
    // move the cursor or choose.
    list->keyEnable = false;
    SoundCount::moves = 0;
    press({"down"});
    press({"select"});
    const rt::Point b = middleOf(*list->rows()[1]->labelText());
    app().click(b.x, b.y);
    app().step(2);
    EXPECT_EQ(list->arrowIndex(), 0);
    EXPECT_EQ(SoundCount::moves + SoundCount::confirms, 0);
    EXPECT_TRUE(reports.empty());
    app().pointerMove(2, 598);
    app().step();
}

TEST_F(SetBtnGroupTest, TapsMoveTheCursorFirstThenStepOrChoose) {
    // Set before the list is made, which is then scaled to 1.1. Tap points are therefore taken
    // from stage bounds and not from the rows' own positions.
    qarn::GameConfig::TOUCH_MODE = true;
    auto list = abc(1, true);
    EXPECT_DOUBLE_EQ(list->scaleX, 1.1);
    auto tapOn = [&](int row) {
        const rt::Point p = middleOf(*list->rows()[static_cast<size_t>(row)]->labelText());
        app().tap(1, p.x, p.y);
        app().step(2);
    };
    tapOn(3);
    EXPECT_EQ(list->arrowIndex(), 3);
    EXPECT_TRUE(reports.empty()) << "the first tap only moves the cursor";
    tapOn(3);
    // The second tap on the current row steps it forward, from EASY (1) to NORMAL (2). On a button
    // row the second tap chooses instead.
    EXPECT_EQ(reports, (std::vector<std::string>{"AI_level=2"}));
    tapOn(1);
    tapOn(1);
    EXPECT_EQ(reports.back(), "SELECT B");
    list->keyEnable = false;
    tapOn(2);
    EXPECT_EQ(list->arrowIndex(), 1);
}

TEST_F(SetBtnGroupTest, HoverMovesTheCursorAndClicksOnArrowsStepTheOption) {
    auto list = abc(1, true);
    const SetBtn& row = *list->rows()[3];
    auto clickOn = [&](const rt::DisplayObject& d) {
        // Measured for every click, because the right arrow moves when the shown option's width
        // changes.
        const rt::Point p = middleOf(d);
        app().click(p.x, p.y);
        app().step(2);
    };
    // The click brings the hover with it, which moves the cursor to row 3. On an option row the
    // label itself does not step; the two arrows do.
    clickOn(*row.labelText());
    EXPECT_EQ(list->arrowIndex(), 3) << "hover moved the cursor";
    EXPECT_TRUE(reports.empty()) << "a click on the label does nothing";
    clickOn(*row.nextArrow());
    clickOn(*row.nextArrow());
    clickOn(*row.prevArrow());
    EXPECT_EQ(reports, (std::vector<std::string>{"AI_level=2", "AI_level=3", "AI_level=2"}));
    // On a button row the label is the target, and one click both moves the cursor there and
    // chooses.
    clickOn(*list->rows()[0]->labelText());
    EXPECT_EQ(reports.back(), "SELECT A");
    app().pointerMove(2, 598);
    app().step();
}

// Describes one list and where its window ends up. For 10 rows, 30 + 10 × 70 = 730 is 180 past the
// end of 550, which gives 18 a row. For 9 rows, 660 is 110 past it, or 12.2 a row. Seven rows end
// at 520 and need no scrolling.
struct ScrollCase {
    const char* name;
    int rows;
    int direct;
    bool window;
    double topAtLast;  // the window's top with the cursor on the last row
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

struct Scrolling : SetBtnGroupTest, ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Scrolling, TheWindowFollowsTheCursorOnlyInLongVerticalLists) {
    const ScrollCase c = GetParam();
    auto list = makeList(c.direct);
    // The measures are set before initScroll() and setBtnData(), so that the rows and the window
    // are laid out with them.
    list->startY = 30;
    list->endY = 550;
    list->gap = 70;
    if (c.window) list->initScroll(800, 600);
    // Round brackets, so that this is a count and a value to repeat: c.rows equal rows.
    std::vector<SetBtnGroup::BtnData> data(static_cast<size_t>(c.rows), {.label = "ROW", .cn = "行"});
    list->setBtnData(data);
    list->setArrowIndex(c.rows - 1);
    // Gives the window time to reach its place before its top is compared.
    app().step(10);
    EXPECT_EQ(list->scrollRect.has_value(), c.window);
    if (c.window) {
        EXPECT_NEAR(list->scrollRect->y, c.topAtLast, 1e-9);
    }
    // Going back to the first row must bring the window back to the very top, whatever offset the
    // last row needed.
    list->setArrowIndex(0);
    app().step(10);
    if (c.window) {
        EXPECT_NEAR(list->scrollRect->y, 0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, Scrolling,
                         // The window steps by whole rows of 70: 162 (18 a row) becomes 140,
                         // 97.8 (12.2 a row) 70, so no row shows cut across the top.
                         ::testing::Values(ScrollCase{"settings10", 10, 1, true, 140},
                                           ScrollCase{"settings9", 9, 1, true, 70},
                                           ScrollCase{"seven", 7, 1, true, 0}, ScrollCase{"horizontal", 10, 0, true, 0},
                                           ScrollCase{"noWindow", 10, 1, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// A list so long that the share per row is smaller than a row with its caption: the
// window follows on far enough to show the whole current row, at both ends of the walk.
TEST_F(SetBtnGroupTest, ALongListShowsTheWholeCurrentRow) {
    auto list = makeList();
    list->startY = 30;
    list->endY = 540;
    list->gap = 70;
    list->initScroll(800, 540);
    // 16 rows reach 1150, which is 610 past 540 or about 38 a row. For row 15 that gives 572, in
    // whole rows 560, so a window 540 high would end at 1100 and show just 20 of a row that starts
    // at 1080.
    list->setBtnData(std::vector<SetBtnGroup::BtnData>(16, {.label = "ROW", .cn = "行"}));
    // Goes to the last row, one step back, then straight to the first, so the window has to follow
    // in both directions.
    for (int index : {15, 14, 0}) {
        SCOPED_TRACE(index);
        list->setArrowIndex(index);
        app().step(10);
        // Measured in the list's own coordinates, the ones scrollRect uses, so that the two can be
        // compared directly.
        const rt::Rectangle row = list->rows()[static_cast<size_t>(index)]->getBounds(list.get());
        ASSERT_TRUE(list->scrollRect);
        EXPECT_GE(row.y, list->scrollRect->y);
        EXPECT_LE(row.bottom(), list->scrollRect->bottom());
    }
}

TEST_F(SetBtnGroupTest, DestroyedListsStopPolling) {
    auto list = abc();
    list->destory();
    EXPECT_TRUE(list->rows().empty());
    // The destroyed list is still on the root and the device still holds the keys, so silence here
    // proves that the list itself no longer polls.
    press({"down"});
    press({"select"});
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(list->arrowIndex(), 0);
}

TEST_F(SetBtnGroupTest, KeySetPageHasFourButtonsWithTheCursorOnTheFirst) {
    auto list = makeList();
    // Fills the list with a fixed page of its own, with no data passed in. The order of the labels
    // matters, since the cursor starts on the first.
    list->initKeySet();
    std::vector<std::string> labels;
    for (const auto& r : list->rows()) labels.push_back(r->label());
    EXPECT_EQ(labels, (std::vector<std::string>{"SET ALL", "SET DEFAULT", "APPLY", "CANCEL"}));
    EXPECT_EQ(list->arrowIndex(), 0);
}
