// Player 1's keys, pressed on the backend's keyboard, walk the test fighter up to side 2
// and land hits: HP lost, hit-stop, spark, combo count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLogic.h"
#include "map/MapMain.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "data/GameMode.h"
#include "rt/ClassSpace.h"
#include "rt/Sound.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

using testsupport::TEST_FIGHTER;
using testsupport::WholeFight;

namespace {

class PlayerFight : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_PEOPLE, {TEST_FIGHTER}, {TEST_FIGHTER}));
        ASSERT_EQ(fight.start(), "");
        ASSERT_TRUE(fight.untilFightersAct());
    }
    // Walks player 1 right until side 2 is within reach of its cut.
    bool walkIntoReach() {
        fight.keyDown("right");
        const bool near = fight.until([this] { return std::abs(fight.p2()->x() - fight.p1()->x()) < 50; }, 600);
        fight.keyUp("right");
        fight.frames(2);
        return near;
    }
    WholeFight fight;
};

}  // namespace

TEST_F(PlayerFight, ACutLandsWithHitStopSparkAndHpLoss) {
    ASSERT_TRUE(walkIntoReach());
    const int hp = fight.p2()->hp;
    auto* ctrl = WholeFight::ctrl();
    fight.press("attack");
    ASSERT_TRUE(fight.until([&] { return fight.p2()->hp < hp; }, 60)) << "the cut never lands";
    EXPECT_TRUE(ctrl->isPause()) << "hit-stop holds the logic in the frame of the hit";
    EXPECT_GT(qarn::EffectCtrl::I()->freezeFrame(), 0);
    EXPECT_FALSE(qarn::EffectCtrl::I()->runningViews().empty()) << "the spark shows";
    const double x = fight.p2()->x();
    const int held = qarn::EffectCtrl::I()->freezeFrame();
    fight.frames(held - 1);
    EXPECT_EQ(fight.p2()->x(), x) << "the defender stands still during the hit-stop";
    ASSERT_TRUE(fight.until([&] { return !ctrl->isPause(); }, 10)) << "the hit-stop ends";
    EXPECT_EQ(fight.label(fight.p2()), "被打");
}

TEST_F(PlayerFight, CutsInARowCountAsOneCombo) {
    ASSERT_TRUE(walkIntoReach());
    const auto id = fight.p2()->id;
    int most = 0;
    for (int i = 0; i < 6; ++i) {
        fight.press("attack");
        for (int f = 0; f < 10; ++f) {
            fight.frames(1);
            if (auto record = qarn::GameLogic::getHitsObjByTargetId(id)) most = std::max(most, record->hits);
        }
    }
    EXPECT_GE(most, 2) << "a second cut while the defender is hurt counts on";
    ASSERT_TRUE(fight.until([&] { return !qarn::GameLogic::getHitsObjByTargetId(id); }, 600))
        << "the combo ends when the defender's hurt ends";
}

// Dash with down held is a ghost step: its screen plays the whoosh "snd_ghost_jump", a
// sound of the fight's UI movie, instead of tracing that no class defines it.
TEST_F(PlayerFight, AGhostStepPlaysItsWhoosh) {
    testsupport::TraceCapture trace;
    const auto& p1 = fight.p1();
    p1->qi = 300;
    fight.keyDown("down");
    fight.press("dash");
    fight.keyUp("down");
    ASSERT_TRUE(fight.until([&] { return p1->qi < 300; }, 30)) << "no ghost step";
    fight.frames(30);
    EXPECT_FALSE(trace.contains("snd_ghost_jump")) << trace.lines.front();
    auto whoosh = rt::ClassSpace::application()->find("snd_ghost_jump");
    ASSERT_TRUE(whoosh);
    auto sound = whoosh->newInstanceAs<rt::Sound>();
    ASSERT_TRUE(sound);
    EXPECT_GT(sound->length(), 0);
}

// Walking into the standing side 2 pushes it along, never through it, up to the stage's
// side limit, where the fighter held at the limit no longer moves.
TEST_F(PlayerFight, AWalkerPushesTheOtherToTheSideAndNeverPassesThrough) {
    const auto& p1 = fight.p1();
    const auto& p2 = fight.p2();
    const double start2 = p2->x();
    bool passed = false;
    fight.keyDown("right");
    for (int i = 0; i < 1500; ++i) {
        fight.frames(1);
        passed = passed || p1->x() >= p2->x();
    }
    fight.keyUp("right");
    EXPECT_FALSE(passed) << "the walker passed through side 2";
    EXPECT_GT(p2->x(), start2) << "side 2 was pushed along";
    EXPECT_EQ(p2->x(), fight.screen->getMap()->right - 10) << "up to the stage's side limit";
}

// With the camera out as far as it goes, a walking fighter is held 10 pixels inside the
// screen's left edge, short of the stage's own limit; a standing one is held only by the
// stage (so two fighters a screen apart both stand on its edges).
TEST_F(PlayerFight, AtTheWidestViewAWalkerIsHeldOnTheScreen) {
    const auto& p1 = fight.p1();
    fight.keyDown("left");
    fight.frames(600);
    const auto& camera = fight.screen->camera;
    EXPECT_EQ(camera->getZoom(), camera->autoZoomMin);
    EXPECT_GT(p1->x(), fight.screen->getMap()->left + 10) << "held by the screen, not the stage";
    EXPECT_NEAR(p1->x(), camera->getScreenRect().x + 10, 5);
    fight.keyUp("left");
}
