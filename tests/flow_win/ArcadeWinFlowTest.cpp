// Arcade won stage by stage: title, menu, select, fight loading, the fight to player 1's
// KO win, the stage-won screen (its cursor over NEXT, TITLE and MORE), and on with the
// menu's select key to the next stage's loading and fight, every screen reached with the
// keys and pictured.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "state/GameState.h"
#include "state/LoadingState.h"
#include "state/MenuState.h"
#include "state/WinnerState.h"
#include "support/ArcadeCourseWalk.h"
#include "support/ScreenWalk.h"
#include "ui/GameUI.h"
#include "ui/SelectIndexUI.h"
#include "ui/dialog/ConfrimUI.h"
#include "ui/fight/FightUI.h"

using qarn::GameData;
using testsupport::currentScreen;

namespace {

// A two-stage single course on the bench's roster: f9 on stage B, then f8 on stage A.
inline const char* COURSE = R"(<mession>
  <design comicType="0" gameMode="1">
    <stage fighter="f9" assister="a1" map="B" attackRate="1" hpRate="1"/>
    <stage fighter="f8" assister="a2" map="A" attackRate="1" hpRate="1"/>
  </design>
</mession>)";

struct ArcadeWinFlowTest : testsupport::ArcadeCourseWalk {
    ArcadeWinFlowTest() : ArcadeCourseWalk(COURSE, "flow_win") {}
    // The fight screen once its round runs.
    std::shared_ptr<qarn::GameState> fightStarted(int frames) {
        auto fight = waitFor<qarn::GameState>(frames);
        if (!fight) return nullptr;
        auto* ctrl = qarn::GameCtrl::I();
        for (int i = 0; i < 1200 && !ctrl->actionEnable; ++i) app().step();
        return ctrl->actionEnable ? fight : nullptr;
    }
};

}  // namespace

TEST_F(ArcadeWinFlowTest, SingleArcadeWonLeadsThroughStageWonToTheNextStage) {
    game->goMenu();
    ASSERT_TRUE(currentScreen<qarn::MenuState>());
    app().step(20);
    press(*menu, {"select"});
    app().step(15);
    press(*menu, {"down"});
    press(*menu, {"select"});
    app().step(5);
    press(*menu, {"select"});

    auto select = waitFor<qarn::SelectFighterStage>(60);
    ASSERT_TRUE(select);
    app().step(20);
    press(*p1, {"select"});
    app().step(40);
    press(*p1, {"select"});
    ASSERT_TRUE(waitFor<qarn::LoadingState>(120));
    auto fight = fightStarted(900);
    ASSERT_TRUE(fight);
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    EXPECT_EQ(run->p2FighterGroup->currentFighter->data->id, "f9") << "the course's first opponent";
    shot("1_fight_stage_1");

    // Player 1 walks up and strikes; the computer has one point of HP left in every round.
    for (int i = 0; i < 9000 && !currentScreen<qarn::WinnerState>(); ++i) {
        if (const auto& f = run->p2FighterGroup->currentFighter; f && f->hp > 1) f->hp = 1;
        p1->held = {"right"};
        if (i % 8 < 2) p1->held.insert("attack");
        app().step();
    }
    p1->held.clear();
    auto won = currentScreen<qarn::WinnerState>();
    ASSERT_TRUE(won) << "the fight did not end in player 1's win";
    EXPECT_EQ(GameData::I()->winnerId, "f0");
    for (int i = 0; i < 900 && !won->buttonsLive(); ++i) app().step();
    ASSERT_TRUE(won->buttonsLive()) << "the stage-won clip played to its buttons";
    shot("2_stage_won");

    // The keys reach every button: the cursor starts on NEXT and left and right move it,
    // round from either end. TITLE asks first, and the back key's NO returns to the screen.
    EXPECT_EQ(won->cursor(), 0);
    press(*menu, {"right"});
    EXPECT_EQ(won->cursor(), 1);
    press(*menu, {"right"});
    EXPECT_EQ(won->cursor(), 2);
    press(*menu, {"select"});  // MORE: no platform here, the screen stays
    EXPECT_EQ(currentScreen<qarn::WinnerState>(), won);
    EXPECT_FALSE(qarn::GameUI::showingDialog());
    press(*menu, {"right"});
    EXPECT_EQ(won->cursor(), 0);
    press(*menu, {"left"});
    press(*menu, {"left"});
    EXPECT_EQ(won->cursor(), 1);
    press(*menu, {"select"});
    auto ask = qarn::GameUI::confrimUI();
    ASSERT_TRUE(ask) << "TITLE asks \"BACK TITLE?\"";
    shot("2b_stage_won_back_title");
    press(*menu, {"right"});
    EXPECT_EQ(won->cursor(), 1) << "the cursor beneath the question moved";
    press(*menu, {"back"});
    EXPECT_FALSE(qarn::GameUI::showingDialog());
    app().step(5);
    EXPECT_EQ(currentScreen<qarn::WinnerState>(), won) << "NO stays on the screen";
    press(*menu, {"left"});
    EXPECT_EQ(won->cursor(), 0);

    press(*menu, {"select"});
    auto loading = waitFor<qarn::LoadingState>(120);
    ASSERT_TRUE(loading) << "NEXT loads the next stage";
    app().step(45);
    shot("3_loading_stage_2");
    ASSERT_EQ(loading->orderUI()->p2List()->cards().size(), 1u);
    EXPECT_EQ(loading->orderUI()->p2List()->cards()[0]->getFighter()->id, "f8");
    ASSERT_TRUE(fightStarted(900)) << loading->statusText();
    EXPECT_EQ(run->p2FighterGroup->currentFighter->data->id, "f8") << "the course's second opponent";
    EXPECT_EQ(GameData::I()->selectMap, "A");
    shot("4_fight_stage_2");
}
