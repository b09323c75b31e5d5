// The shipped game as a player meets it, walked with the keyboard: title, single arcade,
// how to play, the shipped select grids, fight loading, the fight with the shipped roster
// and HUD, its end, and the screen the stage's result leads to and on from there.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "state/GameOverState.h"
#include "state/GameState.h"
#include "state/HowToPlayState.h"
#include "data/EffectModel.h"
#include "state/LoadingState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "state/WinnerState.h"
#include "support/ShippedFight.h"
#include "support/ShippedWalk.h"
#include "lumo/stage/events/LumoStageEvent.h"
#include "rt/Listener.h"
#include "ui/SelectFighterItem.h"
#include "ui/fight/FightUI.h"

namespace {

// The select screen's header band ends here, and its preview cards start here.
constexpr double HEADER_BOTTOM = 70, PREVIEWS_TOP = 500, CELL = 50;

struct ShippedArcadeFlowTest : testsupport::ShippedWalk {
    ShippedArcadeFlowTest() : ShippedWalk("flow_shipped") {}
    // On the select screen: takes the fighter under the cursor and the first assist, and
    // waits through the loading for the fight.
    void pickToTheFight() {
        press(keys::J);
        wait(1.5);
        press(keys::J);
        auto loading = waitFor<qarn::LoadingState>(120);
        ASSERT_TRUE(loading);
        ASSERT_TRUE(waitFor<qarn::GameState>(1800)) << loading->statusText();
    }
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

TEST_F(ShippedArcadeFlowTest, TitleThroughTheFirstStageToTheScreenItsResultLeadsTo) {
    // Short rounds: the idle player's fight ends well inside the walk's frames, by
    // knock-outs or the clock, however the computer's draws fall.
    auto& config = *qarn::GameData::I()->config;
    struct Restore {
        int& value;
        int old;
        ~Restore() { value = old; }
    } restore{config.fightTime, std::exchange(config.fightTime, 20)};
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
    int effectsLeft = -1;
    for (int i = 0; i < 1800 && !screen<qarn::GameState>(); ++i) {
        if (screen<qarn::LoadingState>()) effectsLeft = qarn::EffectModel::I()->aheadLeft();
        app().step();
    }
    auto fight = screen<qarn::GameState>();
    ASSERT_TRUE(fight) << loading->statusText();
    EXPECT_EQ(effectsLeft, 0) << "the knock-out's and supers' effects are drawn while the fight loads";
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI());
    ASSERT_TRUE(hud);
    app().step(30);
    shot("3_fight");
    EXPECT_DOUBLE_EQ(hud->fightBar().hpBar(1).bar()->scaleX, 1) << "a full strip at the start";
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    EXPECT_EQ(run->p1FighterGroup->currentFighter->data->id, "dodgeFighter");
    EXPECT_EQ(run->p2FighterGroup->currentFighter->data->id, "dodgeFighter") << "the course's first opponent";

    // The fight is played out by the computer and a player walking in and jabbing: it ends
    // on the arcade's stage-won or continue screen. (An idle dodge fighter stands armed, and
    // a computer that guarded against it keeps that guard while it does: rounds of neither
    // side acting end as draws one after another.)
    for (int i = 0; i < 9000 && !screen<qarn::WinnerState>() && !screen<qarn::GameOverState>(); i += 20) hold(i % 60 ? keys::J : keys::D, 19);
    ASSERT_TRUE(screen<qarn::WinnerState>() || screen<qarn::GameOverState>()) << "the fight did not end";
    wait(2);
    shot("4_fight_over");

    // A won stage: the stage-won screen, whose NEXT loads the course's second stage.
    auto* course = qarn::MessionModel::I();
    if (auto won = screen<qarn::WinnerState>()) {
        EXPECT_EQ(qarn::GameData::I()->winnerId, "dodgeFighter");
        for (int i = 0; i < 900 && !won->buttonsLive(); ++i) app().step();
        ASSERT_TRUE(won->buttonsLive()) << "the stage-won clip played to its buttons";
        EXPECT_EQ(noticeCount(R"(["winner_show"])"), 1);
        shot("5_stage_won");
        press(keys::J);
        auto next = waitFor<qarn::LoadingState>(120);
        ASSERT_TRUE(next) << "NEXT loads the next stage";
        EXPECT_EQ(noticeCount(R"(["winner_end"])"), 1);
        EXPECT_EQ(course->getCurrentStageNumber(), 1);
        EXPECT_EQ(qarn::GameData::I()->p2Select->fuzhu, "quakeSmashAssist") << "the second stage's assist";
        auto fight2 = waitFor<qarn::GameState>(1800);
        ASSERT_TRUE(fight2) << next->statusText();
        ASSERT_TRUE(run->p2FighterGroup->currentFighter && run->p2FighterGroup->fuzhu);
        EXPECT_EQ(run->p2FighterGroup->currentFighter->data->id, "dodgeFighter");
        EXPECT_EQ(run->p2FighterGroup->fuzhu->data->id, "quakeSmashAssist");
        app().step(30);
        shot("6_fight_stage_2");
        return;
    }
    // A lost stage: the continue question over player 1's beaten fighter, whose YES goes
    // back to the select screen for the same stage.
    auto over = screen<qarn::GameOverState>();
    for (int i = 0; i < 600 && !over->keysLive(); ++i) app().step();
    ASSERT_TRUE(over->keysLive()) << "the continue part played to its buttons";
    ASSERT_TRUE(over->fighter());
    EXPECT_EQ(over->fighter()->data->id, "dodgeFighter") << "player 1's beaten fighter";
    EXPECT_EQ(over->selected(), "btn_yes");
    shot("5_continue");
    press(keys::J);
    ASSERT_TRUE(waitFor<qarn::SelectFighterStage>(300)) << "YES leads back to the select screen";
    EXPECT_EQ(course->getCurrentStageNumber(), 0) << "the course stays on the lost stage";
    wait(1);
    shot("6_select_again");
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

// Nothing is decided before "FIGHT!": with player 1 idle, no round end begins while a
// round's intro plays, and both fighters stand whole when it is over, although the dodge
// fighter's opening attack lands during the other side's intro.
TEST_F(ShippedArcadeFlowTest, NothingIsDecidedBeforeFight) {
    auto title = openMenu();
    ASSERT_TRUE(title);
    ASSERT_TRUE(chooseMenu(*title, {"SINGLE PLAY", "SINGLE ACRADE"}));
    ASSERT_TRUE(waitFor<qarn::HowToPlayState>(90));
    wait(1);
    press(keys::J);
    ASSERT_TRUE(waitFor<qarn::SelectFighterStage>(90));
    wait(1);
    ASSERT_NO_FATAL_FAILURE(pickToTheFight());

    auto* ctrl = qarn::GameCtrl::I();
    const auto& run = ctrl->gameRunData;
    int intros = 0;
    for (int i = 0; i < 9000 && screen<qarn::GameState>(); ++i) {
        if (ctrl->startCtrl()) {
            ++intros;
            SCOPED_TRACE("round " + std::to_string(run->round));
            for (; i < 9000 && ctrl->startCtrl(); ++i) {
                ASSERT_FALSE(ctrl->endCtrl()) << "a round end began during the intro";
                app().step();
            }
            const auto p1 = run->p1FighterGroup->currentFighter, p2 = run->p2FighterGroup->currentFighter;
            ASSERT_TRUE(p1 && p2);
            EXPECT_TRUE(ctrl->actionEnable);
            EXPECT_TRUE(p1->isAlive && p2->isAlive);
            EXPECT_EQ(p1->hp, p1->hpMax) << "player 1 enters FIGHT! hurt";
            EXPECT_EQ(p2->hp, p2->hpMax) << "player 2 enters FIGHT! hurt";
        }
        app().step();
    }
    EXPECT_GE(intros, 2) << "a bout has at least two rounds";
}

// A fighter of the second comic type (the bat fighter) runs the single arcade course as
// the first type's fighters do: picked from the keys it meets the course's first opponent
// with the course set, and after the stage, won or lost and continued with the same pick,
// the course goes on from the stage it stands on (without a course of its type, the fight
// kept the last picks and its win ended the run at once).
TEST_F(ShippedArcadeFlowTest, ASecondComicTypeFighterRunsTheCourseOnAfterItsFirstStage) {
    const testsupport::RoundTime clock(20);
    auto* course = qarn::MessionModel::I();
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    auto title = openMenu();
    ASSERT_TRUE(title);
    ASSERT_TRUE(chooseMenu(*title, {"SINGLE PLAY", "SINGLE ACRADE"}));
    if (waitFor<qarn::HowToPlayState>(90)) {
        wait(1);
        press(keys::J);
    }
    // Picks the bat fighter and the first assist, and waits for the fight.
    const auto pickAndFight = [&](int expectedStage) {
        auto select = waitFor<qarn::SelectFighterStage>(300);
        ASSERT_TRUE(select);
        wait(1);
        ASSERT_TRUE(moveCursorTo(select->p1Cursor(), "batFighter", keys::D));
        ASSERT_NO_FATAL_FAILURE(pickToTheFight());
        ASSERT_TRUE(course->getCurrentMession()) << "no course for the picked fighter's comic type";
        EXPECT_EQ(course->getCurrentStageNumber(), expectedStage);
        EXPECT_FALSE(course->missionAllComplete()) << "the course ends on its first stages";
        EXPECT_EQ(run->p1FighterGroup->currentFighter->data->id, "batFighter");
        EXPECT_EQ(run->p2FighterGroup->currentFighter->data->id, "dodgeFighter") << "the course's opponent";
    };
    pickAndFight(0);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 9000 && !screen<qarn::WinnerState>() && !screen<qarn::GameOverState>(); ++i) app().step();
    ASSERT_TRUE(screen<qarn::WinnerState>() || screen<qarn::GameOverState>()) << "the stage did not end on its result";
    if (auto won = screen<qarn::WinnerState>()) {
        for (int i = 0; i < 900 && !won->buttonsLive(); ++i) app().step();
        ASSERT_TRUE(won->buttonsLive());
        press(keys::J);
        ASSERT_TRUE(waitFor<qarn::GameState>(1800)) << "NEXT leads to the second stage's fight";
        EXPECT_EQ(course->getCurrentStageNumber(), 1);
        EXPECT_FALSE(course->missionAllComplete());
        return;
    }
    auto over = screen<qarn::GameOverState>();
    for (int i = 0; i < 600 && over->selected() != "btn_yes"; ++i) app().step();
    ASSERT_EQ(over->selected(), "btn_yes") << "the continue question came to its buttons";
    press(keys::J);
    ASSERT_TRUE(waitFor<qarn::SelectFighterStage>(300)) << "YES leads back to the select screen";
    pickAndFight(0);
}
