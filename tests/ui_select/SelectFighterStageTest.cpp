/*
 * Drives the fighter select screen of a started game through held keys, clicks, taps and direct
 * calls, and checks the cursors, the picks stored in GameData, the recorded bus events and
 * notices, and the trace. The usual path is openSelect, a pick for the cursor in turn, nextGrid to
 * let the next grid or the stage chooser come in, and so on until the loading screen is asked for.
 * Animations advance by app().step, so the frame counts in the helpers belong to the expectations:
 * a check made too early still sees the old grid. SetUp reloads roster and layout and resets the
 * static switches, so a test may change them without putting them back. A few tests build the
 * stage chooser or the page movie without the screen around it.
 */
#include <gtest/gtest.h>

#include "SelectTestSupport.h"
#include "state/MenuState.h"
#include "ui/dialog/ConfrimUI.h"
#include "ui/movies/StgSelect.h"

using qarn::GameData;
using qarn::GameMode;
using qarn::SelectFighterStage;

namespace {

using SelectFighterStageTest = SelectTest;

// Gives "-" for a missing cursor and for a cursor without a fighter, so a wrong state shows up as
// a failed comparison and not as a null access.
std::string currentId(const qarn::SelecterItemUIPtr& c) {
    return c && c->currentFighter ? c->currentFighter->id : "-";
}

}  // namespace

TEST_F(SelectFighterStageTest, SingleVersusComputerWalksFromFightersToTheLoadingScreen) {
    auto screen = openSelect(GameMode::SINGLE_VS_CPU);
    ASSERT_TRUE(screen);
    EXPECT_EQ(notices.front(), R"(["select_fighter"])");
    // Row 0 gives ten cells, row 1 gives "random" and f10, and row 3 gives f11: 10 + 2 + 1 = 13.
    EXPECT_EQ(screen->cells().size(), 13u) << "a hole and an unknown id make no cell";
    EXPECT_TRUE(trace.contains(std::string(SelectFighterStage::NOT_FOUND) + "nobody"));
    ASSERT_TRUE(screen->p1Cursor());
    EXPECT_FALSE(screen->p2Cursor()) << "one cursor outside versus people";
    EXPECT_EQ(currentId(screen->p1Cursor()), "f0");
    EXPECT_EQ(screen->p1Cursor()->group->current()->nameText()->text(), "Name f0");

    pick(*p1);
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f0");
    // The second cursor appears once player 1 has picked. It stands for the computer's side but
    // listens to the P1 device, so the same keys now choose the opponent.
    ASSERT_TRUE(screen->p2Cursor());
    EXPECT_EQ(screen->step(), 2);
    EXPECT_EQ(screen->p2Cursor()->inputType, "P1");
    EXPECT_EQ(screen->p2Cursor()->x, 9);
    EXPECT_EQ(currentId(screen->p2Cursor()), "f9");
    EXPECT_FALSE(screen->p1Cursor()->ui->parent());

    press(*p2, {"left"});
    EXPECT_EQ(currentId(screen->p2Cursor()), "f9") << "the P2 keys do nothing here";
    press(*p1, {"left"});
    EXPECT_EQ(currentId(screen->p2Cursor()), "f8");
    pick(*p1);
    EXPECT_EQ(GameData::I()->p2Select->fighter1, "f8");

    // The assist grid is a new step with cursors of its own, which exist after the fade. That is
    // why p1Cursor() and p2Cursor() are asked for again and not kept in a variable.
    nextGrid();
    EXPECT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_ASSIST);
    EXPECT_EQ(screen->step(), 3);
    pick(*p1);
    EXPECT_EQ(GameData::I()->p1Select->fuzhu, "a0");
    EXPECT_EQ(screen->step(), 4);
    // The computer's cursor again starts from column 9, and 9 mod 4 = 1.
    EXPECT_EQ(currentId(screen->p2Cursor()), "a1") << "column 9 of a four-column grid wraps to column 1";
    pick(*p1);
    EXPECT_EQ(GameData::I()->p2Select->fuzhu, "a1");
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f0") << "the assists join the fighters";

    nextGrid();
    ASSERT_TRUE(screen->mapChooser());
    EXPECT_EQ(notices.back(), R"(["select_map"])");
    EXPECT_TRUE(screen->cells().empty());
    EXPECT_TRUE(screen->mapChooser()->enabled);
    EXPECT_EQ(screen->mapChooser()->nameText()->text(), "Stage A");
    // The stages are loaded in the order A, B, random, C, so one step left of A is C.
    press(*p1, {"left"});
    EXPECT_EQ(screen->mapChooser()->nameText()->text(), "Stage C");
    press(*p1, {"select"});
    EXPECT_EQ(GameData::I()->selectMap, "C");
    EXPECT_EQ(count("SELECT_FIGHTER_FINISH"), 1);
    EXPECT_EQ(notices.back(), R"(["select_finish"])");
    EXPECT_EQ(count("SELECT_FIGHTER_STEP"), 0) << "only versus people reports steps";
    // The second press comes before the curtain has closed; the count staying at 1 shows that the
    // finish is reported once.
    press(*p1, {"select"});
    EXPECT_EQ(count("SELECT_FIGHTER_FINISH"), 1) << "a taken stage takes no more input";
    app().step(40);
    EXPECT_TRUE(trace.contains("MainGame.loadGame:")) << "the curtain closed, then the loading screen was asked for";
}

TEST_F(SelectFighterStageTest, CursorMovesWrapAndSearchRows) {
    auto screen = openSelect(GameMode::SINGLE_VS_CPU);
    auto c = screen->p1Cursor();
    press(*p1, {"left"});
    EXPECT_EQ(currentId(c), "f9") << "left from column 0 wraps";
    press(*p1, {"right"});
    EXPECT_EQ(currentId(c), "f0") << "right from the last cell wraps";
    // The cursor is at column 0 here. Going up wraps to row 3, whose one cell is f11 in column 5,
    // so the column changes from 0 to 5 as well.
    press(*p1, {"up"});
    EXPECT_EQ(currentId(c), "f11") << "up from row 0: the lowest row with a cell, nearest column";
    // Row 1 has cells in column 1 ("random") and column 3 (f10), since the unknown id made none.
    // Seen from column 5 the distances are 4 and 2, so f10 wins.
    press(*p1, {"up"});
    EXPECT_EQ(currentId(c), "f10") << "the empty row 2 is passed; column 3 is nearest to 5 in row 1";
    press(*p1, {"down"});
    EXPECT_EQ(currentId(c), "f11");
    // The cursor kept column 5 from f11, so the wrap to row 0 lands on f5 and not on the f0 it set
    // out from.
    press(*p1, {"down"});
    EXPECT_EQ(c->y, 0) << "down from the last row wraps to row 0";
    EXPECT_EQ(currentId(c), "f5");
}

TEST_F(SelectFighterStageTest, TeamArcadeTakesThreeFightersAndAnAssistWithoutAStage) {
    auto screen = openSelect(GameMode::TEAM_ACRADE);
    auto c = screen->p1Cursor();
    pick(*p1);
    EXPECT_EQ(currentId(c), "f1") << "P1 hops right after a pick";
    // From f1 the next cell to the left is f0, which this side has taken, so the move goes on past
    // the edge of the row to column 9.
    press(*p1, {"left"});
    EXPECT_EQ(currentId(c), "f9") << "the picked f0 is passed over";
    // After f9 the hop goes right: it wraps to column 0, passes the taken f0 and stops on f1,
    // which becomes the third preview.
    pick(*p1);
    EXPECT_EQ(previewNames(*c), (std::vector<std::string>{"f0", "f9", "f1"})) << "the newest follows the cursor";
    int named = 0;
    for (const auto& e : c->group->entries()) named += e->nameText() ? 1 : 0;
    EXPECT_EQ(named, 1) << "only the newest preview has a name";
    EXPECT_EQ(c->group->entries()[0]->ui->y, -40);
    EXPECT_NEAR(c->group->entries()[0]->ui->alpha, 0.4, 1e-9);
    EXPECT_EQ(c->group->entries()[1]->ui->y, -23);
    pick(*p1);
    EXPECT_EQ(
        ids({GameData::I()->p1Select->fighter1, GameData::I()->p1Select->fighter2, GameData::I()->p1Select->fighter3}),
        (std::vector<std::string>{"f0", "f9", "f1"}));
    EXPECT_FALSE(c->group->parent()) << "a finished cursor's preview goes";

    // Team size applies to the fighter grid alone; the assist cursor takes a single pick.
    nextGrid();
    ASSERT_TRUE(screen->p1Cursor());
    EXPECT_EQ(screen->p1Cursor()->selectTimesCount, 1);
    pick(*p1);
    EXPECT_EQ(GameData::I()->p1Select->fuzhu, "a0");
    // This mode has no computer's team and no stage to choose, so player 1's assist is the last
    // pick and already reports the finish.
    EXPECT_EQ(count("SELECT_FIGHTER_FINISH"), 1);
    EXPECT_EQ(screen->step(), 3);
    EXPECT_FALSE(screen->mapChooser());
}

// A side's picks are different fighters by keys too: where the hop after a pick finds no
// free cell, the select key on the picked fighter takes nothing.
TEST_F(SelectFighterStageTest, TeamPicksByKeysAreDifferentFighters) {
    // The small layout must be loaded before openSelect, which makes the cells. It puts f0 and f1
    // in row 0 and f2 alone in row 1.
    loadXml("<select_config><char_list><row><item>f0</item><item>f1</item></row><row><item>f2</item></row>"
            "</char_list><assist_list><row><item>a0</item></row></assist_list></select_config>",
            [](const pugi::xml_node& n) { GameData::I()->config->select_config->setByXML(n); });
    auto screen = openSelect(GameMode::TEAM_ACRADE);
    auto c = screen->p1Cursor();
    ASSERT_EQ(c->selectTimesCount, 3);
    // The first pick takes f0 and hops to f1. The second takes f1, and since the row's other cell
    // is taken the cursor stays there, although f2 is still free in row 1.
    pick(*p1);
    pick(*p1);
    ASSERT_EQ(c->selectTimes, 2);
    pick(*p1);
    EXPECT_EQ(c->selectTimes, 2) << "a fighter of this side was picked again";
    EXPECT_FALSE(GameData::I()->p1Select->fighter3);
    // A move by key does reach the other row, so the team can still be completed with f2.
    press(*p1, {"down"});
    pick(*p1);
    EXPECT_EQ(
        ids({GameData::I()->p1Select->fighter1, GameData::I()->p1Select->fighter2, GameData::I()->p1Select->fighter3}),
        (std::vector<std::string>{"f0", "f1", "f2"}));
}

// A team of three different fighters needs three on the grid; fewer make a smaller team,
// so that the step still ends.
TEST_F(SelectFighterStageTest, ATeamIsAsLargeAsTheGridAllows) {
    // Each row is paired with the team size it allows. What counts is the number of different real
    // fighters: f0, "random", f0 gives 1, because "random" is no fighter of its own and the second
    // f0 is a repeat. Four fighters still give 3, the full team.
    const std::pair<const char*, int> grids[] = {
        {"<item>f0</item>", 1},
        {"<item>f0</item><item>random</item><item>f0</item>", 1},
        {"<item>f0</item><item>f1</item>", 2},
        {"<item>f0</item><item>f1</item><item>f2</item><item>f3</item>", 3},
    };
    for (const auto& [cells, size] : grids) {
        SCOPED_TRACE(cells);
        loadXml(std::string("<select_config><char_list><row>") + cells +
                    "</row></char_list><assist_list><row><item>a0</item></row></assist_list></select_config>",
                [](const pugi::xml_node& n) { GameData::I()->config->select_config->setByXML(n); });
        // SetUp runs once for the whole loop, so the screen of the previous layout is removed here
        // before the next one opens.
        game->stageCtrl()->clean();
        auto screen = openSelect(GameMode::TEAM_VS_CPU);
        ASSERT_TRUE(screen->p1Cursor());
        EXPECT_EQ(screen->p1Cursor()->selectTimesCount, size);
        // Exactly as many picks as the expected size: if the cursor wanted more, the step would
        // stay at 1.
        for (int i = 0; i < size; ++i) pick(*p1);
        EXPECT_EQ(screen->step(), 2) << "player 1 went on to the computer's team";
        ASSERT_TRUE(screen->p2Cursor());
        EXPECT_EQ(screen->p2Cursor()->selectTimesCount, size);
    }
}

TEST_F(SelectFighterStageTest, RandomCellRollsAmongUnpickedFightersAndPicksACandidate) {
    auto screen = openSelect(GameMode::TEAM_VS_CPU);
    auto c = screen->p1Cursor();
    // Row 1 offers column 1 and column 3; from column 0 the distances are 1 and 3, so the cursor
    // lands on "random".
    press(*p1, {"down"});
    ASSERT_EQ(c->x, 1) << "row 1 from column 0: the hole is passed, column 1 is nearest";
    ASSERT_TRUE(c->randoms);
    pick(*p1);
    pick(*p1);
    ASSERT_TRUE(c->randoms) << "on a random cell the cursor stays after a pick";
    const std::string first = GameData::I()->p1Select->fighter1.value_or("");
    const std::string second = GameData::I()->p1Select->fighter2.value_or("");
    EXPECT_NE(first, second);
    std::set<std::string> seen;
    // Stepping frame by frame records each fighter the cell shows; one step(60) would show just
    // the last. The set must hold more than three ids, which proves that the cell really rolls.
    for (int i = 0; i < 60; ++i) {
        app().step();
        seen.insert(currentId(c));
    }
    EXPECT_EQ(seen.count(first) + seen.count(second) + seen.count("random"), 0u) << "picked fighters never roll";
    EXPECT_GT(seen.size(), 3u);
    // Which fighter is drawn is left to chance, so the checks state what holds for any draw: a
    // real id, different from the first two.
    pick(*p1);
    const auto third = GameData::I()->p1Select->fighter3;
    ASSERT_TRUE(third);
    EXPECT_EQ(third->find("random"), std::string::npos);
    EXPECT_NE(*third, first);
    EXPECT_NE(*third, second);
}

TEST_F(SelectFighterStageTest, VersusPeopleWithoutAutoFinishWaitsForTheHost) {
    SelectFighterStage::AUTO_FINISH = false;
    auto screen = openSelect(GameMode::SINGLE_VS_PEOPLE);
    ASSERT_TRUE(screen->p2Cursor());
    EXPECT_EQ(currentId(screen->p2Cursor()), "f9");
    press(*p2, {"right"});
    EXPECT_EQ(currentId(screen->p2Cursor()), "f0") << "the two sides may stand on and pick one fighter";
    // Both keys go down in the same frame, which press() cannot do because it drives one device at
    // a time.
    p1->held = {"select"};
    p2->held = {"select"};
    app().step();
    p1->held.clear();
    p2->held.clear();
    app().step(12);
    EXPECT_EQ(count("SELECT_FIGHTER_STEP"), 2);
    // Both sides took f0, so the first recorded parameter reads the same whichever side reported
    // first. A single pick leaves the other two places null.
    EXPECT_EQ(busParams.front().toJson().dump(), R"(["f0",null,null])");
    EXPECT_TRUE(screen->p1SelectFinish());
    EXPECT_TRUE(screen->p2SelectFinish());
    app().step(30);
    EXPECT_EQ(screen->step(), 1) << "nothing advances by itself";
    EXPECT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_FIGHTER);

    // With AUTO_FINISH off the change of grid has to be asked for; nextGrid then only lets the
    // frames pass.
    screen->nextStep();
    nextGrid();
    EXPECT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_ASSIST);
    EXPECT_FALSE(screen->p1SelectFinish());
    // The same call fills fighters in the fighter step and the assist here: the current select
    // state decides where the ids go.
    screen->setSelect(1, {"a2"});
    EXPECT_EQ(GameData::I()->p1Select->fuzhu, "a2");
    EXPECT_TRUE(screen->p1SelectFinish());
    pick(*p2);
    screen->nextStep();
    nextGrid();
    ASSERT_TRUE(screen->mapChooser());
    press(*p1, {"select"});
    EXPECT_EQ(GameData::I()->selectMap, "A");
    EXPECT_EQ(count("SELECT_FIGHTER_FINISH"), 1);
    // Forty frames are enough for the loading screen when AUTO_FINISH is on, as in the walk
    // against the computer. Here the finish event has gone out, yet neither the loading nor the
    // "select_finish" notice follows until goLoadGame is called.
    app().step(40);
    EXPECT_FALSE(trace.contains("MainGame.loadGame:"));
    EXPECT_EQ(std::count(notices.begin(), notices.end(), R"(["select_finish"])"), 0);
    screen->goLoadGame();
    app().step(40);
    EXPECT_TRUE(trace.contains("MainGame.loadGame:"));
}

TEST_F(SelectFighterStageTest, PicksFromTheOtherPhoneFillASideWithoutAnEvent) {
    auto screen = openSelect(GameMode::TEAM_VS_PEOPLE);
    // One call supplies the whole team, so the side is finished at once. Its cursor is switched
    // off and taken from the display, while the previews are filled just as picks by keys would
    // fill them.
    screen->setSelect(2, {"f3", "f4", "f5"});
    const auto& picks = *GameData::I()->p2Select;
    EXPECT_EQ(ids({picks.fighter1, picks.fighter2, picks.fighter3}), (std::vector<std::string>{"f3", "f4", "f5"}));
    EXPECT_EQ(previewNames(*screen->p2Cursor()), (std::vector<std::string>{"f3", "f4", "f5"}));
    EXPECT_TRUE(screen->p2SelectFinish());
    EXPECT_FALSE(screen->p2Cursor()->enabled);
    EXPECT_FALSE(screen->p2Cursor()->ui->parent());
    EXPECT_TRUE(screen->p2Cursor()->group->parent()) << "the preview stays";
    EXPECT_EQ(count("SELECT_FIGHTER_STEP"), 0);
    EXPECT_FALSE(screen->p1SelectFinish());
}

TEST_F(SelectFighterStageTest, BackAsksOnlyWhileInputIsOnAndYesLeavesForTheTitle) {
    // The screen is opened by hand because openSelect also runs 20 frames, and the first back key
    // must arrive before they have passed.
    GameMode::currentMode = GameMode::SINGLE_VS_CPU;
    game->goSelect();
    auto screen = std::dynamic_pointer_cast<SelectFighterStage>(game->stageCtrl()->currentStage());
    press(*menu, {"back"});
    EXPECT_FALSE(qarn::GameUI::showingDialog()) << "input is off while the grid comes in";
    app().step(20);
    press(*menu, {"back"});
    ASSERT_TRUE(qarn::GameUI::showingDialog());
    press(*p1, {"right"});
    EXPECT_EQ(currentId(screen->p1Cursor()), "f0") << "the cursor waits while the dialog is open";
    // With the dialog open the same key closes it again, so the next press is needed to reopen it
    // before the answer is given.
    press(*menu, {"back"});
    EXPECT_FALSE(qarn::GameUI::showingDialog());
    press(*menu, {"back"});
    qarn::GameUI::confrimUI()->yesBack();
    EXPECT_TRUE(std::dynamic_pointer_cast<qarn::MenuState>(game->stageCtrl()->currentStage()));
    EXPECT_FALSE(screen->p1Cursor());
    // The screen was left with its own timers possibly still running; 30 more frames give any of
    // them the time to act on the title.
    app().step(30);
    EXPECT_TRUE(std::dynamic_pointer_cast<qarn::MenuState>(game->stageCtrl()->currentStage()))
        << "no pending time-out of the select screen acts after it was left";
}

TEST_F(SelectFighterStageTest, LeavingDuringTheCurtainLandsOnOneScreen) {
    auto screen = openSelect(GameMode::TRAINING);
    // Training walks the same path as a fight against the computer: player 1's fighter and the
    // opponent's, then the two assists, then the stage, all with the P1 keys.
    pick(*p1);
    pick(*p1);
    nextGrid();
    pick(*p1);
    pick(*p1);
    nextGrid();
    // press() runs just two frames, so the back key below falls into the closing of the curtain,
    // after the finish was reported and before the loading screen is asked for.
    press(*p1, {"select"});
    ASSERT_EQ(count("SELECT_FIGHTER_FINISH"), 1);
    press(*menu, {"back"});
    ASSERT_TRUE(qarn::GameUI::showingDialog());
    qarn::GameUI::confrimUI()->yesBack();
    // Longer than the 40 frames in which the other tests reach the loading screen, so a load that
    // was still pending would show in the trace.
    app().step(60);
    EXPECT_FALSE(trace.contains("MainGame.loadGame:"));
    EXPECT_TRUE(std::dynamic_pointer_cast<qarn::MenuState>(game->stageCtrl()->currentStage()));
    EXPECT_FALSE(qarn::StateCtrl::I()->transUI()->parent()) << "the curtain does not stay over the title";
}

TEST_F(SelectFighterStageTest, AnEmptyRosterGivesNoCursorPositionAndStillLeadsBack) {
    // Both lists are empty, so neither grid has a cell. Keys and picks must then change nothing
    // and the step stays at 1, but the back key must still work, or the player could not leave.
    loadXml("<select_config><char_list/><assist_list/></select_config>",
            [](const pugi::xml_node& n) { GameData::I()->config->select_config->setByXML(n); });
    auto screen = openSelect(GameMode::SINGLE_VS_CPU);
    EXPECT_TRUE(screen->cells().empty());
    EXPECT_TRUE(trace.contains(SelectFighterStage::NO_CELLS));
    press(*p1, {"right"});
    pick(*p1);
    EXPECT_FALSE(GameData::I()->p1Select->fighter1);
    EXPECT_EQ(screen->step(), 1);
    press(*menu, {"back"});
    ASSERT_TRUE(qarn::GameUI::showingDialog());
    qarn::GameUI::confrimUI()->yesBack();
    EXPECT_TRUE(std::dynamic_pointer_cast<qarn::MenuState>(game->stageCtrl()->currentStage()));
}

TEST_F(SelectFighterStageTest, PointerOverMovesAndAClickPicksForTheFirstEnabledCursor) {
    auto screen = openSelect(GameMode::SINGLE_VS_PEOPLE);
    // The pointer aims at the middle of f3's cell. Both cursors are enabled in this mode, and the
    // hover moves player 1's while player 2's stays on f9.
    auto cell = screen->cellAt(3, 0);
    const rt::Rectangle b = cell->ui->getBounds();
    app().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    app().step();
    EXPECT_EQ(currentId(screen->p1Cursor()), "f3");
    EXPECT_EQ(currentId(screen->p2Cursor()), "f9");
    app().click(b.x + b.width / 2, b.y + b.height / 2);
    app().step(12);
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f3");
    // The same point is clicked again. Player 1 is finished by now, so the first enabled cursor is
    // player 2's and the click counts for that side.
    app().click(b.x + b.width / 2, b.y + b.height / 2);
    app().step(12);
    EXPECT_EQ(GameData::I()->p2Select->fighter1, "f3") << "the other side may take the same fighter";
}

TEST_F(SelectFighterStageTest, StageChooserBrowsesWrapsAndDrawsForRandom) {
    GameMode::currentMode = GameMode::SINGLE_VS_CPU;
    // The chooser is built alone, with no select screen, and starts disabled. Browsing with prev()
    // and next() works in that state; select() does not.
    auto chooser = rt::make<qarn::MapSelectUI>();
    EXPECT_EQ(chooser->currentIndex(), 0);
    chooser->prev();
    EXPECT_EQ(chooser->nameText()->text(), "Stage C");
    // From C the three steps lead over the end of the list to A, then B, then "random".
    chooser->next();
    chooser->next();
    chooser->next();
    EXPECT_EQ(chooser->nameText()->text(), "Stage random");
    int calls = 0;
    chooser->select([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "a disabled chooser takes nothing";
    std::set<std::string> drawn;
    // Each accepted select() disables the chooser, so it is enabled again in every round. The set
    // must come out as exactly A, B and C: the draw reaches each real stage and never stores
    // "random" itself. With even draws, 40 rounds miss one of the three less than once in a
    // million runs.
    for (int i = 0; i < 40; ++i) {
        chooser->enabled = true;
        chooser->select([&] { ++calls; });
        drawn.insert(GameData::I()->selectMap);
    }
    EXPECT_EQ(calls, 40);
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(chooser->enabled);

    // The switch is changed before the second chooser is made, since the name plate is expected to
    // be absent from the start.
    qarn::GameUI::SHOW_CN_TEXT = false;
    auto plain = rt::make<qarn::MapSelectUI>();
    EXPECT_FALSE(plain->nameText());
    EXPECT_EQ(plain->numChildren(), 1) << "no name plate";
}

TEST_F(SelectFighterStageTest, ClicksOnAnArrowAndAnywhereOnThePictureReachTheChooser) {
    GameMode::currentMode = GameMode::SINGLE_VS_CPU;
    auto chooser = rt::make<qarn::MapSelectUI>();
    // Clicks are given as stage positions, so the chooser has to be on the display list and have
    // had a frame before it is hit.
    root->addChild(chooser);
    chooser->enabled = true;
    app().step();
    int confirms = 0, nexts = 0;
    // The callbacks are for the previous stage, the next stage and confirming, in this order. The
    // first stays empty because the left arrow is not clicked here.
    chooser->addMouseEvents([] {}, [&] { ++nexts; }, [&] { ++confirms; });
    for (const char* name : {"right_arrow", "kuang"}) {
        auto button = chooser->clip()->getChildByName(name);
        ASSERT_TRUE(button) << name;
        const rt::Rectangle b = button->getBounds(nullptr);
        app().click(b.x + b.width / 2, b.y + b.height / 2);
        app().step();
    }
    EXPECT_EQ(nexts, 1);
    // One confirm after both clicks also shows that the click on the arrow did not count as a
    // confirm as well.
    EXPECT_EQ(confirms, 1) << "the middle of the picture is the frame's too";
}

TEST_F(SelectFighterStageTest, PageButtonsScrollFivePagesOneAtATime) {
    auto page = std::dynamic_pointer_cast<qarn::uimovies::StgSelect>(
        qarn::ResUtils::I()->createDisplayObject(qarn::ResUtils::select, "stg_select"));
    ASSERT_TRUE(page);
    root->addChild(page);
    // The page is played for two frames before its stops are read.
    page->play();
    app().step(2);
    ASSERT_EQ(page->pageStops().size(), 5u);
    auto bg = page->getChildByName("bg");
    // The pages lie 600 apart, from 0 to -2400, so four scrolls reach the fifth. pageDown is
    // called twice each time: if the second call counted, the first round would end at -1200 and
    // not at -600.
    for (double stop : {-600.0, -1200.0, -1800.0, -2400.0}) {
        page->pageDown();
        page->pageDown();
        EXPECT_FALSE(page->pageEnabled());
        app().step(7);
        EXPECT_EQ(bg->y, stop) << "a press during a scroll does nothing";
        EXPECT_TRUE(page->pageEnabled());
    }
    page->pageDown();
    EXPECT_FALSE(page->scrolling()) << "nothing below the last page";
    // One page up from -2400 gives -1800, so the refused press at the end left the position alone.
    page->pageUp();
    app().step(7);
    EXPECT_EQ(bg->y, -1800);
    root->removeChild(page);
}

// The header and the page buttons serve the grids: the stage step hides them, so a click
// where a page button stood scrolls nothing, and the next select shows them again.
TEST_F(SelectFighterStageTest, TheStageStepHidesTheHeaderAndPageButtonsUntilTheNextSelect) {
    // One flag for each of GRID_PARTS: the header and the two page buttons.
    const std::vector<bool> shown{true, true, true}, hidden{false, false, false};
    auto screen = openSelect(GameMode::SINGLE_VS_PEOPLE);
    ASSERT_TRUE(screen);
    EXPECT_EQ(gridPartsShown(*screen), shown);
    auto down = rootPart(*screen, "down");
    ASSERT_TRUE(down);
    // The place of the button is measured while it is shown and used again after it is hidden.
    const rt::Rectangle b = down->getBounds(nullptr);
    auto bg = rootPart(*screen, "bg");
    press(*p1, {"select"});
    press(*p2, {"select"});
    nextGrid();
    ASSERT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_ASSIST);
    EXPECT_EQ(gridPartsShown(*screen), shown) << "the assist grid keeps them";
    press(*p1, {"select"});
    press(*p2, {"select"});
    // Ten frames fall within the fade, and nextGrid() then runs the rest. The parts must go with
    // the change to the chooser and not at the last pick.
    app().step(10);
    EXPECT_EQ(gridPartsShown(*screen), shown) << "still there while the grid fades out";
    nextGrid();
    ASSERT_TRUE(screen->mapChooser());
    EXPECT_EQ(gridPartsShown(*screen), hidden);
    app().click(b.x + b.width / 2, b.y + b.height / 2);
    app().step(10);
    // A click that still reached the button would have begun to scroll the grid away from 0.
    EXPECT_EQ(bg->y, 0) << "a hidden page button takes no click";
    press(*p1, {"select"});
    EXPECT_EQ(GameData::I()->selectMap, "A");
    app().step(40);
    ASSERT_TRUE(trace.contains("MainGame.loadGame:"));

    auto again = openSelect(GameMode::SINGLE_VS_PEOPLE);
    ASSERT_TRUE(again);
    // `screen` still keeps the first object alive, so two different pointers mean that a new
    // select screen was made, not the old one shown again.
    ASSERT_NE(again, screen);
    EXPECT_EQ(gridPartsShown(*again), shown);
}

TEST_F(SelectFighterStageTest, InTouchModeATapMovesTheCursorAndASecondTapPicks) {
    // Touch mode is switched on before the screen opens, so the screen is built with it. TearDown
    // switches it off again.
    qarn::GameConfig::TOUCH_MODE = true;
    auto screen = openSelect(GameMode::SINGLE_VS_CPU);
    // Taps the middle of a cell and then runs 12 frames, as many as pick() does, so a pick has
    // finished its animation before the next check.
    auto tapOn = [&](int column, int row) {
        const rt::Rectangle b = screen->cellAt(column, row)->ui->getBounds();
        app().tap(1, b.x + b.width / 2, b.y + b.height / 2);
        app().step(12);
    };
    // The cursor starts on f0, so this tap finds it on another cell and only moves it; the fighter
    // stays unset until f4 is tapped with the cursor already there.
    tapOn(4, 0);
    EXPECT_EQ(currentId(screen->p1Cursor()), "f4");
    EXPECT_FALSE(GameData::I()->p1Select->fighter1);
    tapOn(4, 0);
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f4");
    EXPECT_EQ(screen->p2Cursor()->inputType, "P1");
    // For the computer's cursor, which comes up on another cell, this is a first tap again: it
    // moves to f4 and picks nothing yet.
    tapOn(4, 0);
    EXPECT_EQ(currentId(screen->p2Cursor()), "f4") << "P1's pick does not bar the computer's side";
}
