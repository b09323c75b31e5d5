// Team arcade's first stage as a newcomer meets it, pressing nothing: the computer's dodge
// fighter against player 1's team, each round played from "FIGHT!" to its end. The
// computer keeps fighting (once its bones run out its rising bone gathers new ones instead
// of hopping on empty-handed for the rest of the round), so every round ends by a K.O.
// before time runs out, and neither fighter stands with its middle outside the picture.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

TEST(DodgeEngages, TheComputersDodgeFighterKnocksOutAnIdlePlayersTeamRoundAfterRound) {
    const testsupport::RoundTime clock(60);
    rt::seedRandom(1);
    testsupport::WholeFight fight;
    ASSERT_EQ(testsupport::startShipped(fight, qarn::GameMode::TEAM_ACRADE, {"plainFighter", "batFighter"}, {"dodgeFighter"},
                                        "pincerSlamAssist"),
              "");
    auto* ctrl = testsupport::WholeFight::ctrl();
    const auto& run = *ctrl->gameRunData;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(fight.untilFightersAct(3000));
        const auto p1 = fight.p1(), p2 = fight.p2();
        ASSERT_TRUE(p1 && p2);
        for (int frame = 0; ctrl->actionEnable && frame < 30 * 70; ++frame) {
            fight.frames(1);
            if (frame % 30 != 29 || !ctrl->actionEnable) continue;
            // The view the camera shows now, in the stage's units.
            const rt::Rectangle view = fight.screen->camera->getScreenRect(true);
            for (const auto& [f, who] : {std::pair{p1, "player 1"}, std::pair{p2, "the computer"}}) {
                const auto body = f->getBodyArea();
                if (!body) continue;
                const double middle = body->x + body->width / 2;
                EXPECT_TRUE(middle >= view.x && middle <= view.x + view.width)
                    << who << " half out of the picture at " << middle << ", the view " << view.toString() << " on frame " << frame
                    << ", player 1 at " << p1->x() << ", the computer at " << p2->x() << " (" << fight.label(p2) << ")";
            }
        }
        EXPECT_LE(p1->hp, 0) << "player 1's fighter still stands at " << p1->hp << " HP";
        EXPECT_GT(run.gameTime, 0) << "the round ran out of time: the computer stopped fighting";
        if (testing::Test::HasFailure()) return;
        // The K.O., the win pose and the next fighter's way in (a K.O. in the middle of a
        // super waits for its end before the win pose).
        ASSERT_TRUE(fight.until([&] { return (!ctrl->actionEnable && fight.p1() != p1) || ctrl->fightFinished; }, 30 * 40));
        if (ctrl->fightFinished) break;
    }
}

}  // namespace
