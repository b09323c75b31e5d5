// The guard-crush fighter through the engine, from its roster entry: its table, statistics
// and the shared effect records it edits, the guard watch and the guard crush, the life
// regained at range and during the chain's hits, the wall crash, the counter stance, the
// runs and the ultimate's cut-scene.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "map/MapMain.h"
#include "state/GameState.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "support/MovieRig.h"

namespace {

class GuardCrushFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("guardCrushFighter", "", {}, "plainFighter"));
        frames(2);
    }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 1200); }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    // The fight screen's third child, the HUD.
    rt::DisplayObjectPtr hud() const { return root()->parent()->parent()->parent()->getChildAt(2); }
    // A child of the fight screen of that name, or none.
    rt::DisplayObjectPtr onScreen(const std::string& name) const { return root()->parent()->parent()->parent()->getChildByName(name); }
    bool logicStopped() const { return ctrl()->isPause(); }
    // With the guard just worn by a guarded blow (no energy comes back for a while), the
    // opponent left 3 energy and the first blow started again: whether a crush came.
    bool crushStarted() {
        opponent()->energy = 3;
        return startAction("砍1") && waitFor([&] { return attackersNamed("Crash1") == 1; }, 40);
    }
};

TEST_F(GuardCrushFighterTest, TheTablePassesTheCheckAndSetsItsStatisticsAndTheSharedEffects) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 0);
    EXPECT_EQ(me()->hpMax, 1000);
    EXPECT_EQ(me()->energy, 100);
    const auto& model = *c.hitModel;
    EXPECT_EQ(model.getHitVO("tk2")->hurtType, 0);
    EXPECT_TRUE(model.getHitVO("kt1")->isCatch());
    for (const char* id : {"bs", "bs2", "kbs", "cbs", "cbs1", "cbs2", "cbs3", "cbs6"}) EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    EXPECT_FALSE(model.getHitVO("tk")->isBisha());
    EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(6)->freeze, 100);
    EXPECT_EQ(qarn::EffectModel::I()->getDefenseEffect(5)->blendMode, "normal");
    EXPECT_EQ(field("abc"), 0);
    noScriptErrors();
}

// The first air blow lands 20 at attack rate 1 and earns the usual gauge (power x 0.17);
// the catch of the grab goes through a guard.
TEST_F(GuardCrushFighterTest, AnAirBlowEarnsGaugeAndTheGrabTakesAGuardingOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(100);
    me()->qi = 0;
    const double hp = opponent()->hp;
    ASSERT_TRUE(startAction("跳砍"));
    ASSERT_TRUE(waitFor([&] { return me()->getCtrler()->justHit("tk"); }, 20));
    EXPECT_DOUBLE_EQ(hp - opponent()->hp, 20);
    EXPECT_NEAR(me()->qi, 20 * 0.17, 1e-9);
    ASSERT_TRUE(standing());

    opponentAt(80);
    opponentGuards();
    me()->qi = 300;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([&] { return label() == "bs-first"; }, 120)) << label();
    EXPECT_EQ(opponentClip()->currentLabel(), "被打") << "caught through the guard";
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// A guarded first blow with a full guard gets the fighter's own guard spark and raises the
// watch; with the guard worn to 3 energy the same blow breaks it, and the blow's routine
// crushes it: a red flash, slow motion and the logic stopped while the crush steps itself
// on, after which the watch's flags are down.
TEST_F(GuardCrushFighterTest, AGuardedBlowSparksAndAWornGuardIsCrushed) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(110);
    opponentGuards();
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(261, 40));
    EXPECT_GE(attackersNamed("DF1"), 1);
    EXPECT_EQ(attackersNamed("Crash1"), 0);
    EXPECT_TRUE(flag("fyjcCZ"));
    EXPECT_TRUE(flag("fyyunx"));
    EXPECT_EQ(qarn::EffectModel::I()->getDefenseEffect(0).get(), qarn::EffectModel::I()->getDefenseEffect(5).get()) << "hit kind 0 guards with defence effect 5";
    ASSERT_TRUE(standing());

    const int flashesBefore = shinesShown();
    ASSERT_TRUE(crushStarted());
    EXPECT_FALSE(flag("fyyunx"));
    EXPECT_FALSE(flag("fyjcCZ"));
    EXPECT_GE(shinesShown() - flashesBefore, 1);
    int stopped = 0;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        if (logicStopped()) ++stopped;
    }
    // The crush holds the logic from its frame 2 on; its own listener steps it through 3 to
    // 12 on ten stage frames without logic, and its frame 13 lets the logic run again.
    EXPECT_EQ(stopped, 10);
    EXPECT_GT(slowFrames(), 0);
    EXPECT_FALSE(logicStopped());
    noScriptErrors();
}

// A crush taken out of the fight while it holds the logic lets the logic run again.
TEST_F(GuardCrushFighterTest, ACrushTakenAwayMidHoldLeavesTheFightRunning) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(110);
    opponentGuards();
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(standing());
    ASSERT_TRUE(crushStarted());
    ASSERT_TRUE(waitFor([&] { return logicStopped(); }, 4));
    // The crush stands in the fight's player layer, beside the fighter's root.
    auto crush = root()->parent()->getChildByName("Crash1");
    ASSERT_TRUE(crush);
    crush->parent()->removeChild(crush);
    frames(1);
    EXPECT_FALSE(logicStopped());
    noScriptErrors();
}

// Without a guard in the exchange no watch runs, so a low-energy opponent is not crushed.
TEST_F(GuardCrushFighterTest, NoCrushWithoutAWatchedGuard) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(110);
    opponent()->energy = 3;
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(261, 40));
    EXPECT_GE(attackersNamed("拳"), 1) << "the blow's spark";
    EXPECT_EQ(attackersNamed("Crash1"), 0);
    EXPECT_EQ(attackersNamed("DF1"), 0);
    noScriptErrors();
}

// Beyond 350 px the fighter regains 0.05 HP a stage frame and `slsk` is 0; within, 1 and
// nothing regained.
TEST_F(GuardCrushFighterTest, LifeComesBackWhileTheOpponentIsFar) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 500;
    opponentAt(351);
    const double far = me()->hp;
    frames(20);
    EXPECT_NEAR(me()->hp - far, 20 * 0.05, 1e-6);
    EXPECT_EQ(field("slsk"), 0);
    opponentAt(350);
    const double near = me()->hp;
    frames(20);
    EXPECT_NEAR(me()->hp, near, 1e-6);
    EXPECT_EQ(field("slsk"), 1);
    noScriptErrors();
}

// A walk given up early leaves the run-up counter standing, so the next walk runs: the far
// run at speed 15 with the opponent beyond range, the near run at 13 within it; the stand
// puts the speed back to 10.
TEST_F(GuardCrushFighterTest, ASecondWalkRunsFarOrNear) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto& c = *me()->getCtrler();
    field("abc", 1);
    hold({"right"});
    ASSERT_TRUE(waitFor([&] { return label() == "run_walk"; }, 30)) << label();
    frames(4);
    EXPECT_EQ(c.speed(), 15);
    release();
    ASSERT_TRUE(standing());
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(field("abc"), 0);

    opponentAt(250);
    field("abc", 1);
    hold({"right"});
    ASSERT_TRUE(waitFor([&] { return label() == "walk"; }, 30)) << label();
    frames(4);
    EXPECT_EQ(c.speed(), 13);
    release();
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// A dash against the facing the fighter had turns into the backward dash, which ends
// facing the way it faced before; a dash the way it faces plays the whole dash.
TEST_F(GuardCrushFighterTest, ADashTheOtherWayStepsBackFacingAsBefore) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->direct(1);
    frames(2);
    press({"left", "dash"}, 2);
    ASSERT_TRUE(waitFor([&] { return label() == "dash"; }, 10)) << label();
    ASSERT_TRUE(until(72, 10));
    EXPECT_EQ(me()->direct(), 1);
    ASSERT_TRUE(standing());
    press({"right", "dash"}, 2);
    ASSERT_TRUE(until(65, 20));
    EXPECT_EQ(label(), "瞬步");
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// Once `fdjt` is 2 the stand's watcher gives the HUD back and takes itself off.
TEST_F(GuardCrushFighterTest, TheWatcherRestoresTheHudOnceNoSuperRuns) {
    ASSERT_NO_FATAL_FAILURE(fight());
    hud()->visible = false;
    frames(2);
    EXPECT_FALSE(hud()->visible) << "fdjt still unset";
    field("fdjt", 2);
    frames(1);
    EXPECT_TRUE(hud()->visible);
    hud()->visible = false;
    frames(2);
    EXPECT_FALSE(hud()->visible) << "fired once, until the next stand";
    hud()->visible = true;
    noScriptErrors();
}

// The far form of the first skill sends its cut onto the opponent; each frame its `sj`
// holds the opponent asks for a heavy-blade spark, which the `dz` listener lays and
// answers by putting `dz` back to 0.
TEST_F(GuardCrushFighterTest, TheFarCutAsksForHeavyBladeSparks) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(500);
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("effect_CZ_15"), 1);
    EXPECT_LT(opponent()->hp, opponent()->hpMax) << "the cut landed";
    EXPECT_GE(attackersNamed("重剑击"), 1);
    EXPECT_LE(attackersNamed("重剑击"), 3);
    EXPECT_EQ(field("dz"), 0);
    noScriptErrors();
}

// The counter stance waits while the opponent stands and answers its guard with the
// counter, which jumps onto it and leaves its clip stopped on "被打".
TEST_F(GuardCrushFighterTest, TheCounterStanceAnswersTheOpponentsGuard) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(until(500, 40));
    EXPECT_EQ(label(), "砍技2") << "nothing while the opponent stands";
    opponentGuards();
    ASSERT_TRUE(waitFor([&] { return label() == "wj_hit"; }, 10));
    ASSERT_TRUE(until(528, 20));
    EXPECT_EQ(opponentClip()->currentLabel(), "被打");
    EXPECT_EQ(me()->direct(), -1) << "standing on the opponent turns the fighter left";
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// While the air chain's third blow holds the opponent, the fighter regains 0.05 HP a
// stage frame.
TEST_F(GuardCrushFighterTest, TheChainsHoldRegainsLife) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 500;
    opponentAt(100);
    ASSERT_TRUE(startAction("tk3"));
    ASSERT_TRUE(waitFor([&] { return me()->getCtrler()->justHit("tk3"); }, 20));
    const double held = me()->hp;
    frames(10);
    EXPECT_NEAR(me()->hp - held, 10 * 0.05, 1e-6);
    noScriptErrors();
}

// The air chain's last blow knocks the opponent into the stage's side: the wall crash
// stands on it; a blow that misses starts no watch.
TEST_F(GuardCrushFighterTest, TheLastAirBlowCrashesTheOpponentIntoTheWall) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("tk7"));
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("wall"), 0) << "missed";
    const auto map = ctrl()->gameState->getMap();
    me()->direct(1);
    opponent()->x(map->right - 40);
    me()->x(map->right - 130);
    frames(2);
    ASSERT_TRUE(startAction("tk7"));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("wall") == 1; }, 60));
    EXPECT_TRUE(opponent()->isApplyG) << "the crash gives the opponent its gravity back";
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The wall carry, with no opponent carried, runs the fighter alone until it touches the
// stage's side; then the wall finisher takes over and hands on to "wu_end".
TEST_F(GuardCrushFighterTest, TheWallCarryEndsInTheFinisherAtTheSide) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto map = ctrl()->gameState->getMap();
    me()->direct(1);
    me()->x(map->right - 150);
    opponent()->x(me()->x() - 200);
    frames(1);
    ASSERT_TRUE(startAction("wu_3"));
    ASSERT_TRUE(waitFor([&] { return label() == "wu_4"; }, 120)) << label();
    ASSERT_TRUE(waitFor([&] { return label() == "wu_end"; }, 40)) << label();
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The third special's clean rising hit opens the carried flurry, whose end opens the wall
// carry: the opponent carried overhead, the fighter runs into the side and finishes there.
TEST_F(GuardCrushFighterTest, TheRisingHitCarriesTheOpponentIntoTheWallFinisher) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto map = ctrl()->gameState->getMap();
    me()->x(map->right - 400);
    opponentAt(90);
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(663, 40));
    ASSERT_EQ(action().zhao3, std::optional<std::string>("wu_2")) << "a clean rising hit opens the flurry";
    press({"up", "skill"}, 2);
    ASSERT_TRUE(waitFor([&] { return label() == "wu_2"; }, 10)) << label();
    ASSERT_TRUE(until(700, 80));
    press({"up", "skill"}, 2);
    ASSERT_TRUE(waitFor([&] { return label() == "wu_3" || label() == "wu_cf"; }, 10)) << label();
    ASSERT_TRUE(waitFor([&] { return label() == "wu_4"; }, 200)) << label();
    EXPECT_TRUE(me()->getCtrler()->justHit("wu2", true)) << "still carried";
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The ultimate's cut-scene hides the HUD, lays its two overlays on the fight screen (they
// play there at the stage's rate), deals its hits, and gives the HUD back before it
// returns to neutral.
TEST_F(GuardCrushFighterTest, TheCutSceneHidesTheHudAndLaysItsOverlays) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(90);
    const double hp = opponent()->hp;
    ASSERT_TRUE(startAction("star"));
    ASSERT_TRUE(until(1100, 200));
    EXPECT_FALSE(hud()->visible);
    ASSERT_TRUE(until(1236, 400));
    EXPECT_TRUE(onScreen("idle"));
    EXPECT_TRUE(onScreen("hpm"));
    EXPECT_LT(opponent()->hp, hp);
    ASSERT_TRUE(until(1274, 200));
    EXPECT_TRUE(hud()->visible);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

}  // namespace
