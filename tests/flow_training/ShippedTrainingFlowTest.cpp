// Training on the shipped roster, walked with the keyboard: title, TRAINING, the select
// screen (player 1 picks both sides, both assists and the stage), fight loading, the
// training fight with player 2 on its own keys, and out through the pause menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameConfig.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "ctrl/game_ctrls/TrainingCtrler.h"
#include "data/GameMode.h"
#include "fighter/FighterActionState.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "state/GameState.h"
#include "state/LoadingState.h"
#include "state/SelectFighterStage.h"
#include "support/ShippedWalk.h"
#include "ui/GameUI.h"
#include "ui/dialog/ConfrimUI.h"
#include "ui/fight/FightUI.h"
#include "ui/fight/PauseDialog.h"

using qarn::FighterActionState;

namespace {

struct ShippedTrainingFlowTest : testsupport::ShippedWalk {
    ShippedTrainingFlowTest() : ShippedWalk("flow_training") {}

    static bool hurt(const qarn::FighterMain& f) {
        return f.actionState == FighterActionState::HURT_ING || f.actionState == FighterActionState::HURT_FLYING;
    }
    static std::shared_ptr<qarn::FighterKeyCtrl> keysOf(const qarn::FighterMain& f) {
        return std::dynamic_pointer_cast<qarn::FighterKeyCtrl>(f.getCtrler()->getMcCtrl()->getActionCtrler());
    }
    // Player 1 walks up to player 2 and strikes until player 2 loses HP (the dodge fighter
    // spends its bones on the first hits); whether it did.
    bool strikeUntilHurt(qarn::FighterMain& p1, qarn::FighterMain& p2) {
        for (int tries = 0; tries < 20 && p2.hp >= p2.hpMax; ++tries) {
            app().keyDown(keys::D);
            for (int i = 0; i < 300 && std::abs(p2.x() - p1.x()) > 60; ++i) app().step();
            app().keyUp(keys::D);
            for (int i = 0; i < 90 && p2.hp >= p2.hpMax; ++i) {
                if (i % 6 == 0) app().keyDown(keys::J);
                if (i % 6 == 1) app().keyUp(keys::J);
                app().step();
            }
        }
        app().keyUp(keys::J);
        return p2.hp < p2.hpMax;
    }
};

}  // namespace

TEST_F(ShippedTrainingFlowTest, TitleToATrainingFightThatNothingEndsAndOutThroughThePauseMenu) {
    auto title = openMenu();
    ASSERT_TRUE(title);
    ASSERT_TRUE(chooseMenu(*title, {"TRAINING"}));
    auto select = waitFor<qarn::SelectFighterStage>(90);
    ASSERT_TRUE(select);
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::TRAINING);
    wait(1);
    shot("1_select_fighter");
    // Player 1 picks its fighter, then player 2's (whose cursor starts elsewhere in the row
    // and is moved back to the dodge fighter), both assists, and the stage.
    press(keys::J);
    wait(1.5);
    ASSERT_TRUE(moveCursorTo(select->p2Cursor(), "dodgeFighter", keys::A)) << "player 2's cursor never reached it";
    pickFirstCells();
    auto loading = waitFor<qarn::LoadingState>(120);
    ASSERT_TRUE(loading) << "five picks lead to the fight loading";
    auto fight = waitFor<qarn::GameState>(1800);
    ASSERT_TRUE(fight) << loading->statusText();

    // No intro: the fighters act at once, and the round has no clock.
    auto* ctrl = qarn::GameCtrl::I();
    EXPECT_TRUE(ctrl->actionEnable);
    EXPECT_FALSE(ctrl->startCtrl());
    ASSERT_TRUE(ctrl->trainingCtrl());
    const auto& run = ctrl->gameRunData;
    EXPECT_EQ(run->gameTimeMax, -1);
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI());
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->fightBar().timeUI().timeUI()) << "only the infinity mark, no digits";
    auto p1 = run->p1FighterGroup->currentFighter, p2 = run->p2FighterGroup->currentFighter;
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->data->id, "dodgeFighter");
    EXPECT_EQ(p2->data->id, "dodgeFighter");
    EXPECT_EQ(p1->qi, qarn::FighterMain::qiMax);
    EXPECT_EQ(p2->qi, qarn::FighterMain::qiMax);
    app().step(30);
    shot("2_training");

    // Player 2 is a player on its own keys, not the computer.
    auto keys2 = keysOf(*p2);
    ASSERT_TRUE(keys2) << "side 2 is key-controlled";
    EXPECT_EQ(keys2->inputType, "P2");
    const double p2x = p2->x(), p1x = p1->x();
    hold(rt::Keyboard::LEFT, 30);
    EXPECT_LT(p2->x(), p2x) << "player 2's left arrow walks it";
    EXPECT_EQ(p1->x(), p1x);

    // A hit takes player 2's last HP, yet nobody dies in training: the round goes on and the
    // HP comes back (the dodge fighter stands up with its one point again).
    ASSERT_TRUE(strikeUntilHurt(*p1, *p2)) << "player 1's strikes never hurt player 2";
    EXPECT_LE(p2->hp, 0);
    shot("3_hit");
    for (int i = 0; i < 300 && hurt(*p2); ++i) app().step();
    EXPECT_FALSE(hurt(*p2));
    EXPECT_TRUE(p2->isAlive);
    EXPECT_NE(p2->actionState, FighterActionState::DEAD);
    EXPECT_FALSE(ctrl->endCtrl()) << "no round end";
    for (int i = 0; i < 3 * qarn::GameConfig::FPS_GAME && p2->hp < p2->hpMax; ++i) app().step();
    EXPECT_EQ(p2->hp, p2->hpMax);

    // Nothing ends the fight and the clock never runs.
    const int time = run->gameTime;
    wait(10);
    EXPECT_EQ(run->gameTime, time);
    EXPECT_FALSE(ctrl->endCtrl());
    EXPECT_TRUE(screen<qarn::GameState>());

    // Back opens the pause menu at once (there is no intro to wait for); GAME TITLE and YES
    // leave for the title.
    press(keys::ESC);
    ASSERT_TRUE(ctrl->isPauseGame());
    ASSERT_TRUE(hud->pauseDialog() && hud->pauseDialog()->visible);
    press(keys::W);
    press(keys::W);
    ASSERT_EQ(hud->pauseDialog()->btns()->arrowIndex(), 0);
    press(keys::J);
    auto ask = qarn::GameUI::confrimUI();
    ASSERT_TRUE(ask) << "GAME TITLE asks first";
    press(keys::A);  // from NO to YES
    ASSERT_EQ(ask->btnGroup()->arrowIndex(), 0);
    press(keys::J);
    ASSERT_TRUE(waitFor<qarn::MenuState>(90)) << "YES leads to the title";
    EXPECT_FALSE(ctrl->gameState) << "the fight is torn down";
    EXPECT_FALSE(ctrl->trainingCtrl());
}
