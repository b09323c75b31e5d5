// Team arcade on the shipped roster as a newcomer plays it with the keyboard: title, the
// select grids, the team order on the loading screen, and the fight played to its end with
// the stage's or the fighter's own music.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "rt/Sound.h"
#include "state/GameOverState.h"
#include "state/GameState.h"
#include "state/HowToPlayState.h"
#include "state/LoadingState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "state/WinnerState.h"
#include "support/ShippedCatalogue.h"
#include "support/ShippedWalk.h"
#include "ui/SelectIndexUI.h"

namespace {

struct TeamArcadeFlowTest : testsupport::ShippedWalk {
    TeamArcadeFlowTest() : ShippedWalk("flow_team") {}
    // Presses the select key, as a player does, until the condition holds (at most five
    // times, a second apart).
    bool selectUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5 && !done(); ++i) {
            press(keys::J);
            wait(1);
        }
        return done();
    }
    // The length of the music playing now; -1 when none plays.
    static double musicLength() {
        const auto& player = qarn::SoundCtrl::I()->bgmPlayer();
        auto sound = player ? player->sound().as<rt::Sound>() : nullptr;
        return player && player->playing() && sound ? sound->length() : -1;
    }
    static double lengthOf(const char* path) { return rt::Sound::fromFile(path)->length(); }
};

}  // namespace

TEST_F(TeamArcadeFlowTest, TeamArcadeIsPlayedToItsEndOnTheShippedRoster) {
    auto title = openMenu();
    ASSERT_TRUE(title);
    ASSERT_TRUE(chooseMenu(*title, {"TEAM PLAY", "TEAM ACRADE"}));
    // A first arcade shows how to play; the select key goes on.
    for (int i = 0; i < 150 && !screen<qarn::HowToPlayState>() && !screen<qarn::SelectFighterStage>(); ++i)
        app().step();
    if (screen<qarn::HowToPlayState>()) {
        wait(1);
        press(keys::J);
    }
    auto select = testsupport::waitForScreen<qarn::SelectFighterStage>(app(), 150);
    ASSERT_TRUE(select);
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::TEAM_ACRADE);
    wait(1);

    // A team is three fighters (fewer when the grid holds fewer): each pick hops the cursor
    // on to the next fighter of the row, so the picks are the row's first ones, each once.
    ASSERT_TRUE(selectUntil([&] { return select->selectState() == qarn::SelectFighterStage::SELECT_STATE_ASSIST; }))
        << "the fighter step never ended";
    const auto row = testsupport::shippedFighterRow();
    ASSERT_GE(row.size(), 2u);
    const auto& picks = *qarn::GameData::I()->p1Select;
    EXPECT_EQ(picks.fighter1, row[0]);
    EXPECT_EQ(picks.fighter2, row[1]) << "a side picked one fighter twice";
    if (row.size() >= 3)
        EXPECT_EQ(picks.fighter3, row[2]);
    else
        EXPECT_FALSE(picks.fighter3);
    wait(1);
    press(keys::J);

    auto loading = testsupport::waitForScreen<qarn::LoadingState>(app(), 150);
    ASSERT_TRUE(loading);
    wait(1);
    shot("1_team_order");
    // Player 1's list says whose keys order it and which; the computer's is ordered at once.
    const auto order = loading->orderUI();
    ASSERT_TRUE(order && order->p1List()->hint());
    EXPECT_EQ(order->p1List()->hint()->text(), "P1 W/S CHOOSE  J SETS THE ORDER");
    EXPECT_FALSE(order->p2List()->hint());
    ASSERT_TRUE(selectUntil([&] { return loading->p1SelectFinish(); })) << "player 1's order never completed";
    EXPECT_FALSE(order->p1List()->hint()) << "the caption stays on a complete list";
    auto fight = testsupport::waitForScreen<qarn::GameState>(app(), 1800);
    ASSERT_TRUE(fight) << loading->statusText();
    auto* ctrl = qarn::GameCtrl::I();
    for (int i = 0; i < 1800 && !ctrl->actionEnable; ++i) app().step();
    ASSERT_TRUE(ctrl->actionEnable) << "the intro never ended";
    shot("2_fight");
    const auto& run = *ctrl->gameRunData;
    for (const auto& group : {run.p1FighterGroup, run.p2FighterGroup}) {
        EXPECT_EQ(group->currentFighter->hp, group->currentFighter->hpMax) << "decided before FIGHT!";
        EXPECT_TRUE(group->fighter1 != group->fighter2 || !group->fighter1) << "two slots share a fighter";
    }
    const double music = musicLength();
    EXPECT_TRUE(music == lengthOf("assets/bgm/fight1.wav") || music == lengthOf("assets/bgm/fight2.wav"))
        << "the fight plays the stage's or the fighter's music, not " << music;

    // Player 1 walks up and strikes (two idle dodgers would draw round after round, and a
    // team bout refights a draw between its last fighters): the fight ends on the
    // stage-won or the continue screen.
    app().keyDown(keys::D);
    for (int i = 0; i < 9000 && !screen<qarn::WinnerState>() && !screen<qarn::GameOverState>(); ++i) {
        if (i % 8 == 0) app().keyDown(keys::J);
        if (i % 8 == 2) app().keyUp(keys::J);
        app().step();
    }
    app().keyUp(keys::D);
    app().keyUp(keys::J);
    ASSERT_TRUE(screen<qarn::WinnerState>() || screen<qarn::GameOverState>())
        << "the team fight did not end; round " << run.round;
    wait(2);
    shot("3_fight_over");
}
