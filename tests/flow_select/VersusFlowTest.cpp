/*
 * Walks a two-player versus match through the real screens by pressing keys, checking state and
 * taking a numbered picture at each stop. The fixture finds the current screen by type and waits a
 * bounded number of frames for the next one. Each step starts from the screen and cursor the last
 * one left, so the order of presses and frame steps matters. The picks made on the select screen
 * are checked in the shared game data, then again in the loading cards and the running fight.
 */
#include <gtest/gtest.h>

#include "ui_select/SelectTestSupport.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "state/GameState.h"
#include "state/LoadingState.h"
#include "state/MenuState.h"
#include "ui/GameUI.h"
#include "ui/fight/FightUI.h"
#include "ui/movies/StgSelect.h"
#include "support/ScreenWalk.h"

using qarn::GameData;

namespace {

struct VersusFlowTest : SelectTest {
    // The base teardown runs first, so it still finds the loader as the test left it.
    void TearDown() override {
        SelectTest::TearDown();
        qarn::GameLoader::dispose();
    }
    template <class Screen>
    std::shared_ptr<Screen> current() const {
        // Empty while a screen of another type is up; the fight loop relies on that to notice its
        // end.
        return testsupport::currentScreen<Screen>();
    }
    void shot(const std::string& name) { testsupport::screenShot(app(), "flow_select", name); }
    // Which grid's heading shows: "fighters", "assists", or both or none.
    static std::string headingShown(qarn::SelectFighterStage& select) {
        // Missing parts come back as their own words, so a failed comparison prints what was wrong
        // instead of dereferencing null.
        auto title = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rootPart(select, "title"));
        if (!title) return "no title";
        auto fighters = title->getChildByName(qarn::uimovies::StgSelect::FIGHTER_TITLE);
        auto assists = title->getChildByName(qarn::uimovies::StgSelect::ASSIST_TITLE);
        if (!fighters || !assists) return "no headings";
        // Equal flags mean both headings show or neither does; past this line exactly one is
        // visible, so testing the fighters' flag alone settles it.
        if (fighters->visible == assists->visible) return "both or none";
        return fighters->visible ? "fighters" : "assists";
    }
    template <class Screen>
    std::shared_ptr<Screen> waitFor(int frames) {
        return testsupport::waitForScreen<Screen>(app(), frames);
    }
};

}  // namespace

// Title, menu, select (both sides pick a fighter and an assist), the stage, fight loading,
// the fight to a KO, the select screen again and back to the title: every screen reached
// with the keys of the two players and the menu.
TEST_F(VersusFlowTest, TitleToAKoAndBackInSingleVersusPeople) {
    game->goMenu();
    auto title = current<qarn::MenuState>();
    // ASSERT leaves the test at once, which keeps the dereferences below from running on an empty
    // pointer.
    ASSERT_TRUE(title);
    app().step(20);
    shot("1_title");
    press(*menu, {"select"});
    ASSERT_TRUE(title->menu());
    app().step(15);
    // Entries are chosen by position: second entry, then second in its sub-list. A reordered menu
    // would open another mode, which the currentMode check catches.
    press(*menu, {"down"});
    press(*menu, {"select"});
    app().step(5);
    press(*menu, {"down"});
    shot("2_menu");
    press(*menu, {"select"});

    auto select = waitFor<qarn::SelectFighterStage>(60);
    ASSERT_TRUE(select);
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::SINGLE_VS_PEOPLE);
    app().step(20);
    ASSERT_TRUE(select->p1Cursor() && select->p2Cursor());
    EXPECT_EQ(headingShown(*select), "fighters");
    press(*p1, {"right"});
    shot("3_select_fighters");
    EXPECT_EQ(select->p1Cursor()->group->current()->getFighter()->id, "f1")
        << "P1's preview shows the fighter under its cursor";
    EXPECT_EQ(select->p2Cursor()->group->current()->nameText()->text(), "Name f9");
    press(*p1, {"select"});
    press(*p2, {"select"});
    app().step(40);
    ASSERT_EQ(select->selectState(), qarn::SelectFighterStage::SELECT_STATE_ASSIST);
    EXPECT_EQ(headingShown(*select), "assists") << "the assist grid carried the fighters' heading";
    shot("4_select_assists");
    press(*p1, {"select"});
    press(*p2, {"select"});
    app().step(40);
    ASSERT_TRUE(select->mapChooser());
    shot("5_select_stage");
    EXPECT_EQ(gridPartsShown(*select), std::vector<bool>(3, false)) << "no character header, no page buttons";
    EXPECT_EQ(select->mapChooser()->nameText()->text(), "Stage A");
    press(*p1, {"right"});
    press(*p1, {"select"});
    EXPECT_EQ(GameData::I()->selectMap, "B");
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f1");
    EXPECT_EQ(GameData::I()->p2Select->fighter1, "f9");
    EXPECT_EQ(GameData::I()->p1Select->fuzhu, "a0");
    EXPECT_EQ(GameData::I()->p2Select->fuzhu, "a1") << "P2's start column 9 wraps to column 1 of the assist row";

    auto loading = waitFor<qarn::LoadingState>(90);
    ASSERT_TRUE(loading);
    app().step(45);
    shot("6_loading");
    const auto& cards = loading->orderUI()->p1List()->cards();
    // Checked fatally because the next line indexes the first card.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->getFighter()->id, "f1");

    auto fight = waitFor<qarn::GameState>(600);
    ASSERT_TRUE(fight) << loading->statusText();
    app().step(30);
    shot("7_fight");
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    ASSERT_TRUE(run->p1FighterGroup->currentFighter);
    EXPECT_EQ(run->p1FighterGroup->currentFighter->data->id, "f1");
    EXPECT_EQ(run->p2FighterGroup->currentFighter->data->id, "f9");
    EXPECT_TRUE(run->map);

    // Player 1 walks up and strikes; player 2 has one point of HP left in every round. The
    // fight ends with player 1's win and the versus goes back to the select screen.
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI());
    ASSERT_TRUE(hud);
    bool koShown = false;
    int winner = 0;
    // Stops when the select screen returns or after 9000 frames; the assertion after the loop
    // tells the two apart.
    for (int i = 0; i < 9000 && !current<qarn::SelectFighterStage>(); ++i) {
        // Keeps the last team seen, so the result survives if the field is empty on a later frame.
        if (run->lastWinnerTeam) winner = run->lastWinnerTeam->id;
        // Looked up every frame, so a new round's full HP is cut as well. Only values above 1 are
        // changed: a fighter already at 0 stays knocked out.
        if (const auto& f = run->p2FighterGroup->currentFighter; f && f->hp > 1) f->hp = 1;
        p1->held = {"right"};
        // Attack is held for two frames and released for six (i = 0, 1, then 8, 9), giving
        // repeated presses rather than one long hold.
        if (i % 8 < 2) p1->held.insert("attack");
        app().step();
        // The flag limits the strip check and the picture to the first frame found on the "ko"
        // label, though later rounds may show it again.
        if (auto round = hud->startKOmc(); !koShown && round && round->currentLabel() == "ko") {
            koShown = true;
            EXPECT_LT(hud->fightBar().hpBar(2).bar()->scaleX, 0.01) << "the KO shows an empty strip";
            shot("8_ko");
        }
    }
    // Released here so that right and attack don't stay held on the select screen during the steps
    // below.
    p1->held.clear();
    EXPECT_TRUE(koShown) << "the round clip showed the KO";
    ASSERT_TRUE(current<qarn::SelectFighterStage>()) << "the fight did not end";
    EXPECT_EQ(winner, 1);
    app().step(30);
    shot("9_select_again");
    // The earlier pointer still refers to the stage from before the fight, so the current one is
    // fetched anew.
    auto selectAgain = current<qarn::SelectFighterStage>();
    EXPECT_EQ(gridPartsShown(*selectAgain), std::vector<bool>(3, true)) << "the fighter grid's header and buttons";

    // Back, YES: the title.
    press(*menu, {"back"});
    ASSERT_TRUE(qarn::GameUI::confrimUI());
    press(*menu, {"left"});
    press(*menu, {"select"});
    auto titleAgain = waitFor<qarn::MenuState>(90);
    ASSERT_TRUE(titleAgain) << "BACK TITLE leads to the title";
    app().step(20);
    shot("10_title_again");
}
