// The shipped game as a player meets it, walked with the keyboard: title, single arcade,
// how to play, the shipped select grids, fight loading, the fight with the shipped roster
// and HUD, and its end.
#include <gtest/gtest.h>

#include <string>

#include "ui_screens/ScreensTestSupport.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "state/GameOverState.h"
#include "state/GameState.h"
#include "state/HowToPlayState.h"
#include "state/LoadingState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "state/WinnerState.h"
#include "support/ScreenWalk.h"
#include "lumo/stage/events/LumoStageEvent.h"
#include "rt/Listener.h"
#include "ui/SelectFighterItem.h"
#include "ui/fight/FightUI.h"

namespace {

// The select screen's header band ends here, and its preview cards start here.
constexpr double HEADER_BOTTOM = 70, PREVIEWS_TOP = 500, CELL = 50;

struct ShippedArcadeFlowTest : ScreensTest {
    void TearDown() override {
        ScreensTest::TearDown();
        qarn::GameLoader::dispose();
    }
    void shot(const std::string& name) { testsupport::screenShot(app(), "flow_shipped", name); }
    // Every cell of the grid shown now stands inside the screen, between the header and
    // the previews, where neither covers it.
    static void expectCellsInView(const qarn::SelectFighterStage& select) {
        ASSERT_FALSE(select.cells().empty());
        for (const auto& [id, cell] : select.cells()) {
            SCOPED_TRACE(id);
            EXPECT_GE(cell->place.x, 0);
            EXPECT_LE(cell->place.x + CELL, 800);
            EXPECT_GE(cell->place.y, HEADER_BOTTOM);
            EXPECT_LE(cell->place.y + CELL, PREVIEWS_TOP);
        }
    }
};

}  // namespace

TEST_F(ShippedArcadeFlowTest, TitleToTheFightOnTheShippedRoster) {
    game->goMenu();
    auto title = screen<qarn::MenuState>();
    ASSERT_TRUE(title);
    wait(1);
    press(keys::J);
    ASSERT_TRUE(title->menu());
    app().step(15);
    press(keys::S);
    press(keys::J);
    app().step(5);
    press(keys::J);
    // The first arcade shows how to play; the select key goes on.
    auto howTo = testsupport::waitForScreen<qarn::HowToPlayState>(app(), 90);
    ASSERT_TRUE(howTo);
    wait(1);
    shot("0_how_to_play");
    press(keys::J);

    auto select = testsupport::waitForScreen<qarn::SelectFighterStage>(app(), 90);
    ASSERT_TRUE(select);
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::SINGLE_ACRADE);
    wait(1);
    shot("1_select_fighter");
    expectCellsInView(*select);
    press(keys::J);
    wait(1.5);
    ASSERT_EQ(select->selectState(), qarn::SelectFighterStage::SELECT_STATE_ASSIST);
    shot("2_select_assist");
    expectCellsInView(*select);
    press(keys::J);

    auto loading = testsupport::waitForScreen<qarn::LoadingState>(app(), 120);
    ASSERT_TRUE(loading);
    auto fight = testsupport::waitForScreen<qarn::GameState>(app(), 1800);
    ASSERT_TRUE(fight) << loading->statusText();
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI());
    ASSERT_TRUE(hud);
    app().step(30);
    shot("3_fight");
    EXPECT_DOUBLE_EQ(hud->fightBar().hpBar(1).bar()->scaleX, 1) << "a full strip at the start";
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    EXPECT_EQ(run->p1FighterGroup->currentFighter->data->id, "dodgeFighter");
    EXPECT_EQ(run->p2FighterGroup->currentFighter->data->id, "dodgeFighter") << "the course's first opponent";
    // Both enter "FIGHT!" whole, however the intros' opening moves went.
    for (int i = 0; i < 1800 && !qarn::GameCtrl::I()->actionEnable; ++i) app().step();
    ASSERT_TRUE(qarn::GameCtrl::I()->actionEnable) << "the intro never ended";
    for (const auto& group : {run->p1FighterGroup, run->p2FighterGroup})
        EXPECT_EQ(group->currentFighter->hp, group->currentFighter->hpMax) << "decided before FIGHT!";

    // The fight is played out by the computer and the idle player: it ends on the arcade's
    // stage-won or continue screen.
    for (int i = 0; i < 9000 && !screen<qarn::WinnerState>() && !screen<qarn::GameOverState>(); ++i) app().step();
    ASSERT_TRUE(screen<qarn::WinnerState>() || screen<qarn::GameOverState>()) << "the fight did not end";
    wait(2);
    shot("4_fight_over");
}

// Keys hammered while the curtain closes over the menu and opens on the next screen land
// in one screen only: one switch, and the select screen starts with nothing picked.
TEST_F(ShippedArcadeFlowTest, KeysPressedDuringTheCurtainLandInOneScreen) {
    game->goMenu();
    auto title = screen<qarn::MenuState>();
    ASSERT_TRUE(title);
    wait(1);
    press(keys::J);
    app().step(15);
    press(keys::S);
    press(keys::J);  // SINGLE PLAY
    app().step(5);
    press(keys::S);
    press(keys::S);  // SINGLE VS CPU
    std::vector<std::string> switches;
    rt::Listener onSwitch = [&](rt::Event& e) {
        if (auto* change = e.as<lumo::LumoStageEvent>())
            switches.push_back(dynamic_cast<rt::Object&>(*change->stage).className());
    };
    game->stageCtrl()->addEventListener(lumo::LumoStageEvent::CHANGE_STATE, onSwitch);
    press(keys::J);
    int pressed = 0;
    for (; pressed < 120 && !screen<qarn::SelectFighterStage>(); ++pressed) press(pressed % 3 == 2 ? keys::S : keys::J);
    EXPECT_GT(pressed, 5) << "the curtain took its time";
    wait(2);
    game->stageCtrl()->removeEventListener(lumo::LumoStageEvent::CHANGE_STATE, onSwitch);

    ASSERT_EQ(switches.size(), 1u) << "the keys switched screens more than once";
    auto select = screen<qarn::SelectFighterStage>();
    ASSERT_TRUE(select);
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::SINGLE_VS_CPU);
    ASSERT_TRUE(select->p1Cursor());
    EXPECT_EQ(select->p1Cursor()->selectTimes, 0) << "a key of the menu picked on the select screen";
    shot("5_select_after_curtain_keys");
}
