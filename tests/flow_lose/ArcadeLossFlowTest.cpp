// Arcade to a loss: title, menu, select, fight loading, the fight with its HUD, the
// continue question, NO, game over and back to the logo, every screen reached with the
// keys and pictured.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "state/GameOverState.h"
#include "state/GameState.h"
#include "state/LoadingState.h"
#include "state/LogoState.h"
#include "state/MenuState.h"
#include "support/ArcadeCourseWalk.h"
#include "support/ScreenWalk.h"
#include "ui/GameUI.h"
#include "ui/fight/FightUI.h"
#include "ui/movies/StgGameoverMC.h"

using qarn::GameData;
using qarn::uimovies::StgGameoverMC;
using testsupport::currentScreen;

namespace {

// A one-stage single course on the bench's roster: fighter f9 with assist a1 on stage B.
inline const char* COURSE = R"(<mession>
  <design comicType="0" gameMode="1"><stage fighter="f9" assister="a1" map="B" attackRate="1" hpRate="1"/></design>
</mession>)";

// The base fixture is given the course and the name "flow_lose", and supplies the game, the key
// presses, the waits and the pictures that the walk uses.
struct ArcadeLossFlowTest : testsupport::ArcadeCourseWalk {
    ArcadeLossFlowTest() : ArcadeCourseWalk(COURSE, "flow_lose") {}
    // Runs the continue screen's clip to the end of the part it plays.
    void playPart(const qarn::GameOverState& s, int endFrame) {
        // The 600 steps are only a cap: when they run out, nothing fails here, so the caller's
        // next checks on the label or the selected button have to catch it. A clip already on
        // endFrame skips the loop and gets just the single step below.
        for (int i = 0; i < 600 && s.clip()->currentFrame() != endFrame; ++i) app().step();
        app().step();
    }
};

}  // namespace

TEST_F(ArcadeLossFlowTest, SingleArcadeLostLeadsThroughContinueAndGameOverToTheLogo) {
    game->goMenu();
    auto title = currentScreen<qarn::MenuState>();
    ASSERT_TRUE(title);
    app().step(20);
    shot("1_title");
    press(*menu, {"select"});
    ASSERT_TRUE(title->menu());
    app().step(15);
    // The menu opens on its first row, so one "down" reaches the second, SINGLE PLAY. The select
    // after it opens that row's entries, and the next one takes the first of them, which the mode
    // check below confirms as SINGLE_ACRADE.
    press(*menu, {"down"});
    press(*menu, {"select"});
    app().step(5);
    shot("2_menu");
    press(*menu, {"select"});

    auto select = waitFor<qarn::SelectFighterStage>(60);
    ASSERT_TRUE(select);
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::SINGLE_ACRADE);
    app().step(20);
    ASSERT_TRUE(select->p1Cursor());
    EXPECT_FALSE(select->p2Cursor()) << "arcade has no second player";
    shot("3_select_fighter");
    EXPECT_EQ(select->p1Cursor()->group->current()->getFighter()->id, "f0");
    EXPECT_EQ(select->p1Cursor()->group->current()->nameText()->text(), "Name f0");
    // The cursor has not been moved, so this takes the first fighter, f0, and the later select
    // takes the first assist, a0. The steps between let the screen reach its assist state before
    // the second press.
    press(*p1, {"select"});
    app().step(40);
    ASSERT_EQ(select->selectState(), qarn::SelectFighterStage::SELECT_STATE_ASSIST);
    shot("4_select_assist");
    press(*p1, {"select"});
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f0");
    EXPECT_EQ(GameData::I()->p1Select->fuzhu, "a0");

    auto loading = waitFor<qarn::LoadingState>(120);
    ASSERT_TRUE(loading);
    app().step(45);
    shot("5_loading");
    const auto& cards = loading->orderUI()->p1List()->cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->getFighter()->id, "f0");

    auto fight = waitFor<qarn::GameState>(900);
    ASSERT_TRUE(fight) << loading->statusText();
    auto* ctrl = qarn::GameCtrl::I();
    // The fight screen is up before the round accepts actions, so the walk waits for actionEnable
    // before it reads the fighters.
    for (int i = 0; i < 1200 && !ctrl->actionEnable; ++i) app().step();
    ASSERT_TRUE(ctrl->actionEnable);
    const auto& run = ctrl->gameRunData;
    ASSERT_TRUE(run->p1FighterGroup->currentFighter && run->p2FighterGroup->currentFighter);
    EXPECT_EQ(run->p1FighterGroup->currentFighter->data->id, "f0");
    EXPECT_EQ(run->p2FighterGroup->currentFighter->data->id, "f9") << "the course's opponent";
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI());
    ASSERT_TRUE(hud);
    EXPECT_DOUBLE_EQ(hud->fightBar().hpBar(1).bar()->scaleX, 1) << "a full strip at the start";
    shot("6_fight");

    // Player 1 stands idle on one point of HP each round: the computer's first hit wins it.
    const auto lowHp = [&] {
        // The fighter is looked up again on each call, so the lambda also holds when a round
        // replaces it or there is none. HP is only ever lowered: a fighter already at 0 stays
        // beaten and is not raised back to 1.
        if (const auto& f = run->p1FighterGroup->currentFighter; f && f->hp > 1) f->hp = 1;
    };
    lowHp();
    app().step(20);
    EXPECT_LT(hud->fightBar().hpBar(1).bar()->scaleX, 0.02) << "the strip follows the HP down";
    EXPECT_DOUBLE_EQ(hud->fightBar().hpBar(2).bar()->scaleX, 1);
    shot("7_fight_hp_low");
    // HP is cut before each step, not just once, so that a round starting with fresh HP is also
    // lost to one hit. The loop ends as soon as the game over screen is current, or after 9000
    // steps.
    for (int i = 0; i < 9000 && !currentScreen<qarn::GameOverState>(); ++i) {
        lowHp();
        app().step();
    }

    auto over = currentScreen<qarn::GameOverState>();
    ASSERT_TRUE(over) << "the fight did not end in a loss";
    playPart(*over, StgGameoverMC::CONTINUE_END);
    shot("8_continue");
    ASSERT_TRUE(over->fighter());
    EXPECT_EQ(over->fighter()->data->id, "f0") << "the beaten fighter is shown";
    EXPECT_EQ(over->selected(), "btn_yes");
    // YES is selected first, so NO needs this move before the select.
    press(*menu, {"right"});
    EXPECT_EQ(over->selected(), "btn_no");
    press(*menu, {"select"});
    EXPECT_EQ(over->clip()->currentLabel(), "continue_no");
    playPart(*over, StgGameoverMC::NO_END);
    EXPECT_EQ(over->clip()->currentLabel(), "gameover");
    // The button to leave is checked only after this part has played out; the select that follows
    // acts on it.
    playPart(*over, StgGameoverMC::GAMEOVER_END);
    shot("9_game_over");
    EXPECT_EQ(over->selected(), "btn_back");
    press(*menu, {"select"});
    EXPECT_TRUE(waitFor<qarn::LogoState>(60)) << "BACK leads to the logo";
}
