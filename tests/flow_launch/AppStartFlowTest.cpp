// The app as it starts in its window, walked with the keyboard: the entry point starts the
// engine behind the opening advert, the logo leads to the title, the phone layer's menu
// (with the keyboard's versus entries), single arcade on the shipped roster, the select
// screen, fight loading and the fight, with player 1 moved by its keys through the
// devices the phone layer hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "interfaces/GameInterface.h"
#include "mob/GameInterfaceManager.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "rt/Keyboard.h"
#include "state/GameState.h"
#include "state/HowToPlayState.h"
#include "state/LoadingState.h"
#include "state/LogoState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "support/HeadlessApp.h"
#include "support/ScreenWalk.h"
#include "support/StartedGame.h"

using qarn::ScreenPadManager;
using testsupport::currentScreen;

namespace {

class AppStartFlowTest : public testing::Test {
protected:
    static rt::HeadlessBackend& app() { return testsupport::headlessApp(); }
    void SetUp() override { entry = testsupport::launchedGame(app()); }
    void TearDown() override { qarn::GameLoader::dispose(); }
    void press(unsigned code) {
        app().keyDown(code);
        app().step();
        app().keyUp(code);
        app().step();
    }
    void shot(const std::string& name) { testsupport::screenShot(app(), "flow_launch", name); }
    template <class Screen>
    std::shared_ptr<Screen> waitFor(int frames) {
        return testsupport::waitForScreen<Screen>(app(), frames);
    }

    std::shared_ptr<qarn::launch> entry;
};

}  // namespace

TEST_F(AppStartFlowTest, TheStartedAppLeadsFromTheLogoThroughItsMenuToAFightPlayedWithTheKeys) {
    ASSERT_TRUE(entry) << "the start-up did not reach the logo";
    EXPECT_TRUE(std::dynamic_pointer_cast<qarn::GameInterfaceManager>(qarn::GameInterface::instance));
    ASSERT_TRUE(currentScreen<qarn::LogoState>());
    shot("1_logo");

    auto title = waitFor<qarn::MenuState>(600);
    ASSERT_TRUE(title) << "the logo leads to the title";
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_MENU);
    app().step(30);
    press(rt::Keyboard::letter('J'));
    ASSERT_TRUE(title->menu()) << "a key opens the menu";
    std::vector<std::string> rows;
    for (const auto& b : title->menu()->btns()) rows.push_back(b->label);
    EXPECT_EQ(rows, (std::vector<std::string>{"TEAM PLAY", "SINGLE PLAY", "LAN BATTLE", "OPTION", "TRAINING"}));
    app().step(15);
    shot("2_menu");

    const auto key = [this](const std::string& name) {
        press(rt::Keyboard::letter(name == "down" ? 'S' : 'J'));
    };
    ASSERT_TRUE(testsupport::chooseMenu(app(), *title->menu(), {"SINGLE PLAY", "SINGLE ACRADE"}, key));
    std::shared_ptr<qarn::SelectFighterStage> select;
    for (int i = 0; i < 120 && !select; ++i) {
        // Where the how-to-play screen shows first, the select key goes on.
        if (currentScreen<qarn::HowToPlayState>()) {
            app().step(30);
            press(rt::Keyboard::letter('J'));
        }
        app().step();
        select = currentScreen<qarn::SelectFighterStage>();
    }
    ASSERT_TRUE(select);
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::SINGLE_ACRADE);
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_SELECT);
    app().step(30);
    shot("3_select");
    press(rt::Keyboard::letter('J'));
    app().step(45);
    ASSERT_EQ(select->selectState(), qarn::SelectFighterStage::SELECT_STATE_ASSIST);
    press(rt::Keyboard::letter('J'));

    auto loading = waitFor<qarn::LoadingState>(120);
    ASSERT_TRUE(loading);
    auto fight = waitFor<qarn::GameState>(1800);
    ASSERT_TRUE(fight) << loading->statusText();
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
    EXPECT_EQ(app().stage()->frameRate(), qarn::GameConfig::FPS_GAME);
    auto* ctrl = qarn::GameCtrl::I();
    const auto& run = ctrl->gameRunData;
    ASSERT_TRUE(run->p1FighterGroup->currentFighter);
    EXPECT_EQ(run->p1FighterGroup->currentFighter->data->id, "dodgeFighter");

    // Back skips the intro; in the round player 1 walks on its own key.
    app().step(30);
    press(rt::Keyboard::ESCAPE);
    for (int i = 0; i < 120 && !(ctrl->actionEnable && !ctrl->isRoundSequenceRunning()); ++i) app().step();
    ASSERT_TRUE(ctrl->actionEnable && !ctrl->isRoundSequenceRunning()) << "the intro was not skipped";
    EXPECT_FALSE(ctrl->isPauseGame());
    const auto p1 = run->p1FighterGroup->currentFighter;
    const double x = p1->x();
    app().keyDown(rt::Keyboard::letter('D'));
    app().step(10);
    app().keyUp(rt::Keyboard::letter('D'));
    EXPECT_GT(p1->x(), x) << "D walks player 1 forward";
    shot("4_fight");
}
