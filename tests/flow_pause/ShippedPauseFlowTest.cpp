// The pause menu of a fight on the shipped roster, walked with the keyboard: title, SINGLE
// VS CPU, the select screen, fight loading, then in the running round back opens the menu
// on CONTINUE with the fight frozen; the move list (both languages, player 1's keys) and
// its BACK; GAME TITLE answered NO;
// back closes the menu, and the next pause is on CONTINUE again; CONTINUE resumes; GAME
// TITLE answered YES leaves for the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "state/GameState.h"
#include "state/LoadingState.h"
#include "state/SelectFighterStage.h"
#include "support/ShippedWalk.h"
#include "ui/GameUI.h"
#include "ui/dialog/ConfrimUI.h"
#include "ui/fight/FightUI.h"
#include "ui/fight/MoveListSp.h"
#include "ui/fight/PauseDialog.h"

namespace {

struct ShippedPauseFlowTest : testsupport::ShippedWalk {
    ShippedPauseFlowTest() : ShippedWalk("flow_pause") {}

    // The notices sent from now on.
    std::vector<std::string> noticesSince(size_t from) const {
        return {notices.begin() + static_cast<long>(from), notices.end()};
    }
    // A round runs: actions on and neither an intro nor a round end; roundRunning steps
    // until one does.
    static bool running() {
        auto* ctrl = qarn::GameCtrl::I();
        return ctrl->gameState && ctrl->actionEnable && !ctrl->isRoundSequenceRunning();
    }
    bool roundRunning(int frames) {
        for (int i = 0; i < frames && !running(); ++i) app().step();
        return running();
    }
    // The key closes the pause menu: the dialog goes, "game_resume" is sent and the round
    // runs on; whether it does.
    bool resumesBy(unsigned key, const qarn::PauseDialog& dialog) {
        const size_t from = notices.size();
        press(key);
        EXPECT_FALSE(qarn::GameCtrl::I()->isPauseGame());
        EXPECT_FALSE(dialog.visible);
        EXPECT_EQ(noticesSince(from), std::vector<std::string>{R"(["game_resume"])"});
        return roundRunning(600);
    }
};

}  // namespace

TEST_F(ShippedPauseFlowTest, ThePauseMenuFreezesTheFightAndLeadsToTheMoveListBackAndTheTitle) {
    auto title = openMenu();
    ASSERT_TRUE(title);
    ASSERT_TRUE(chooseMenu(*title, {"SINGLE PLAY", "SINGLE VS CPU"}));
    ASSERT_TRUE(waitFor<qarn::SelectFighterStage>(90));
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::SINGLE_VS_CPU);
    wait(1);
    // Player 1 picks its fighter, the computer's, both assists, and the stage.
    pickFirstCells();
    auto loading = waitFor<qarn::LoadingState>(120);
    ASSERT_TRUE(loading);
    auto fight = waitFor<qarn::GameState>(1800);
    ASSERT_TRUE(fight) << loading->statusText();
    auto* ctrl = qarn::GameCtrl::I();
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI());
    ASSERT_TRUE(hud);
    // Back during the intro skips it and opens no menu.
    ASSERT_TRUE(ctrl->startCtrl());
    wait(1);
    size_t from = notices.size();
    press(keys::ESC);
    ASSERT_TRUE(roundRunning(90)) << "the intro was not skipped";
    EXPECT_FALSE(ctrl->isPauseGame());
    EXPECT_TRUE(noticesSince(from).empty());

    // Back opens the menu on CONTINUE and freezes the fight.
    from = notices.size();
    press(keys::ESC);
    ASSERT_TRUE(ctrl->isPauseGame());
    EXPECT_TRUE(ctrl->isPause());
    EXPECT_EQ(noticesSince(from), std::vector<std::string>{R"(["game_pause"])"});
    const auto dialog = hud->pauseDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->visible);
    EXPECT_EQ(dialog->btns()->arrowIndex(), qarn::PauseDialog::CONTINUE_INDEX);
    const auto& run = ctrl->gameRunData;
    auto p1 = run->p1FighterGroup->currentFighter, p2 = run->p2FighterGroup->currentFighter;
    const double x1 = p1->x(), x2 = p2->x();
    const int time = run->gameTime;
    wait(2);
    EXPECT_EQ(p1->x(), x1);
    EXPECT_EQ(p2->x(), x2) << "the computer stands still too";
    EXPECT_EQ(run->gameTime, time) << "the round clock stands";
    shot("1_pause_menu");

    // MOVE LIST shows the move list; its BACK returns to the menu.
    press(keys::W);
    ASSERT_EQ(dialog->btns()->arrowIndex(), 1);
    from = notices.size();
    press(keys::J);
    ASSERT_TRUE(dialog->moveList());
    EXPECT_TRUE(dialog->moveList()->visible);
    EXPECT_FALSE(dialog->btns()->keyEnable) << "the menu's keys are off under the move list";
    EXPECT_EQ(noticesSince(from), std::vector<std::string>{R"(["move_list"])"});
    wait(0.5);
    shot("2_move_list");
    // In English and Chinese, with player 1's keys, and in words that fit every fighter.
    std::string shown = "\n";  // each text then begins a line
    testsupport::textsOf(dialog->moveList(), shown);
    for (const char* text : {"MOVE LIST", "Attack", "攻击", "Throw", "Super move", "必杀技", "Call the assist", "J", "K",
                             "L", "U", "I", "O"})
        EXPECT_NE(shown.find(std::string("\n") + text), std::string::npos) << "no \"" << text << "\" in\n" << shown;
    EXPECT_EQ(shown.find("拳脚"), std::string::npos) << "a move of fists and feet, for a swordsman too";
    from = notices.size();
    press(keys::J);
    EXPECT_FALSE(dialog->moveList()->visible);
    EXPECT_TRUE(dialog->btns()->keyEnable);
    EXPECT_EQ(dialog->btns()->arrowIndex(), 1) << "back on MOVE LIST";
    EXPECT_EQ(noticesSince(from), std::vector<std::string>{R"(["move_list_cancel"])"});

    // GAME TITLE asks; NO keeps the fight and the menu.
    press(keys::W);
    ASSERT_EQ(dialog->btns()->arrowIndex(), 0);
    from = notices.size();
    press(keys::J);
    auto ask = qarn::GameUI::confrimUI();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->enText()->text(), "BACK TITLE?");
    EXPECT_EQ(ask->btnGroup()->arrowIndex(), 1) << "the question starts on NO";
    EXPECT_FALSE(dialog->btns()->keyEnable);
    EXPECT_EQ(noticesSince(from), std::vector<std::string>{R"(["show_confrim"])"});
    wait(0.5);
    shot("3_back_title");
    from = notices.size();
    press(keys::J);
    EXPECT_FALSE(qarn::GameUI::showingDialog());
    EXPECT_EQ(noticesSince(from), (std::vector<std::string>{R"(["back_title_cancel"])", R"(["close_confrim",false])"}));
    EXPECT_TRUE(dialog->btns()->keyEnable);
    EXPECT_TRUE(ctrl->isPauseGame());
    EXPECT_TRUE(screen<qarn::GameState>());

    // Back closes the menu and the fight runs on.
    ASSERT_TRUE(resumesBy(keys::ESC, *dialog));

    // The next pause starts on CONTINUE again, which resumes the fight.
    press(keys::ESC);
    ASSERT_TRUE(ctrl->isPauseGame());
    EXPECT_EQ(dialog->btns()->arrowIndex(), qarn::PauseDialog::CONTINUE_INDEX);
    ASSERT_TRUE(resumesBy(keys::J, *dialog));

    // GAME TITLE answered YES leaves the fight for the title.
    press(keys::ESC);
    ASSERT_TRUE(ctrl->isPauseGame());
    press(keys::W);
    press(keys::W);
    press(keys::J);
    ASSERT_TRUE(qarn::GameUI::confrimUI());
    press(keys::A);
    ASSERT_EQ(qarn::GameUI::confrimUI()->btnGroup()->arrowIndex(), 0) << "on YES";
    from = notices.size();
    press(keys::J);
    EXPECT_EQ(noticesSince(from),
              (std::vector<std::string>{R"(["back_title"])", R"(["go_menu_stage"])", R"(["close_confrim",true])"}));
    EXPECT_TRUE(waitFor<qarn::MenuState>(90));
    EXPECT_FALSE(ctrl->gameState) << "the fight is torn down";
}
