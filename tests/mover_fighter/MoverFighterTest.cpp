// The opponent-mover through the engine, from its roster entry: its table and the shared
// hit-stop it lowers, the lift and drop of its skill follow-up, the pushes of its special,
// throw and ultimate (how far, which way, what the stage's sides do to them, what a guarded
// hit starts) and the contact watch's impact on the opponent, or none when its ticks run
// out first.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/Random.h"
#include "support/MovieRig.h"

namespace {

class MoverFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("moverFighter"));
        frames(2);
    }
    rt::Ref<qarn::HitVO> hit(const char* id) const { return me()->getCtrler()->hitModel->getHitVO(id); }
    // Plays `labelName` to the frame before `frameNumber`, gives the opponent the hurt (or
    // the guard) of `id` and runs that frame.
    void landBefore(const char* labelName, int frameNumber, const char* id, bool guarded = false) {
        play(labelName);
        ASSERT_TRUE(until(frameNumber - 1, 400)) << labelName;
        (guarded ? opponent()->defenseHit : opponent()->hurtHit) = hit(id);
        frames(1);
    }
};

TEST_F(MoverFighterTest, TheTablePassesTheCheckAndLowersTheSharedHitStop) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    for (const char* id : {"bs1", "sbs11", "cbs1", "cbs2"}) EXPECT_TRUE(hit(id)->isBisha()) << id;
    EXPECT_TRUE(hit("s1")->isCatch());
    EXPECT_EQ(hit("z33")->hurtTime, 10000);
    EXPECT_EQ(me()->getCtrler()->speed(), 10);
    for (int type : {3, 5}) EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(type)->freeze, 60) << type;
    EXPECT_NE(qarn::EffectModel::I()->getHitEffect(4)->freeze, 60);
}

// Every lift, drop and push of the opponent, with the hits that start them landing through
// the fight's own hit test (a guard hit is given by hand the frame before). The fighter
// faces right; the opponent faces him unless it is turned away the frame before. Where the
// opponent stands at the end of the script's tick, whether it touched a side of the stage
// (or, while it flies at the camera's widest view, of the screen) in the frames after, and
// which impact the contact watch set. A push moves the opponent backwards from where it
// faces: facing away, it goes past the fighter. The special move tests its hits again one
// frame later, so a push the watch did not end is repeated.
struct Range {
    double lo = -1e9;
    double hi = 1e9;
};
struct Carry {
    const char* name;
    const char* label;
    int frame;
    double me;
    double opponent;
    bool away = false;
    const char* guard = nullptr;
    Range x{};
    Range y{};
    bool touchesSide = false;
    const char* impact = nullptr;
    bool hidden = false;
};
class MoverCarryTest : public MoverFighterTest, public testing::WithParamInterface<Carry> {};

TEST_P(MoverCarryTest, MovesTheOpponentAsItsMoveSays) {
    const Carry c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(c.me);
    opponent()->x(c.opponent);
    frames(1);
    const double ground = opponent()->y();
    play(c.label);
    ASSERT_TRUE(until(c.frame - 1, 900));
    if (c.away) opponent()->direct(me()->direct());
    if (c.guard) opponent()->defenseHit = hit(c.guard);
    ASSERT_TRUE(until(c.frame, 20));
    EXPECT_GE(opponent()->x(), c.x.lo);
    EXPECT_LE(opponent()->x(), c.x.hi);
    EXPECT_GE(opponent()->y() - ground, c.y.lo);
    EXPECT_LE(opponent()->y() - ground, c.y.hi);
    bool touched = false;
    for (int i = 0; i < 12; ++i, frames(1)) touched = touched || opponent()->getIsTouchSide();
    EXPECT_EQ(touched, c.touchesSide);
    // Held 10 px inside the stage by the position fix, but for a flying one's last step.
    EXPECT_GE(opponent()->x(), 30 - 25);
    EXPECT_LE(opponent()->x(), 1570 + 25);
    for (const char* mark : {"wall", "zui"}) EXPECT_EQ(attackersNamed(mark), c.impact && mark == std::string(c.impact)) << mark;
    EXPECT_EQ(attackersNamed("xiao") > 0, c.impact != nullptr) << "the sparks need a hurt";
    if (c.impact) {
        EXPECT_FALSE(opponent()->hurtHit) << "the impact clears the hurt";
    }
    EXPECT_EQ(opponent()->mc()->visible, !c.hidden);
    noScriptErrors("test.fighter::");
}

// The stage's sides are x 20 and 1580: a fighter is held 10 px inside, a moving one also
// inside the screen, and a flying one is measured after its velocity's step.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoverCarryTest,
    testing::Values(
        Carry{.name = "LiftWhereItStands", .label = "砍技22", .frame = 714, .me = 300, .opponent = 400, .x = {395, 405},
              .y = {-360, -330}},
        Carry{.name = "DropOntoTheGroundAndFloorImpact", .label = "砍技22", .frame = 721, .me = 300, .opponent = 400,
              .x = {395, 405}, .y = {-5, 5}, .impact = "zui"},
        Carry{.name = "SpecialIntoTheRightSide", .label = "招2", .frame = 884, .me = 1300, .opponent = 1400,
              .x = {1560, 1580}, .touchesSide = true, .impact = "wall"},
        Carry{.name = "SpecialFromBehindIntoTheLeftSide", .label = "招2", .frame = 884, .me = 300, .opponent = 200,
              .x = {15, 35}, .touchesSide = true, .impact = "wall"},
        Carry{.name = "SpecialMidStageToTheScreensEdge", .label = "招2", .frame = 884, .me = 300, .opponent = 400,
              .x = {1200, 1240}, .touchesSide = true, .impact = "wall"},
        Carry{.name = "SpecialFacingAwayPastTheFighterTwice", .label = "招2", .frame = 884, .me = 1300, .opponent = 1400,
              .away = true, .x = {600, 640}, .touchesSide = true, .impact = "wall"},
        Carry{.name = "SpecialGuardedPushesOnBothFrames", .label = "招2", .frame = 884, .me = 300, .opponent = 700,
              .guard = "z22", .x = {1490, 1510}, .touchesSide = true},
        Carry{.name = "ThrowIntoTheRightSide", .label = "摔2", .frame = 1060, .me = 1000, .opponent = 1080,
              .x = {1560, 1600}, .touchesSide = true, .impact = "wall"},
        Carry{.name = "ThrowGuardedIntoTheRightSide", .label = "摔2", .frame = 1060, .me = 300, .opponent = 700,
              .guard = "s3", .x = {1560, 1580}, .touchesSide = true},
        Carry{.name = "UltimateIntoTheRightSide", .label = "超必杀", .frame = 1576, .me = 1300, .opponent = 1400,
              .x = {1560, 1580}, .touchesSide = true, .impact = "wall", .hidden = true},
        Carry{.name = "UltimateFacingAwayIntoTheLeftSide", .label = "超必杀", .frame = 1576, .me = 300, .opponent = 700,
              .away = true, .x = {25, 45}, .touchesSide = true, .impact = "wall", .hidden = true}),
    [](const testing::TestParamInfo<Carry>& i) { return std::string(i.param.name); });

// Without an opponent's hurt the pushes do nothing and the contact watch does not start.
TEST_F(MoverFighterTest, APushWithoutTheHitMovesNothing) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("摔2");
    ASSERT_TRUE(until(1061, 200));
    EXPECT_NEAR(opponent()->x(), 750, 30);
    frames(10);
    EXPECT_EQ(attackersNamed("xiao"), 0);
    noScriptErrors();
}

// The floor watch of the follow-up lasts its three spark ticks (60 ms apart): an opponent
// held in the air from the drop on gets the three sparks and no impact, and the landing
// after the last tick sets none either.
TEST_F(MoverFighterTest, AContactWatchThatSeesNoContactInItsTicksEndsWithoutAnImpact) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(400);
    frames(1);
    const double ground = opponent()->y();
    play("砍技22");
    ASSERT_TRUE(until(721, 100));
    const auto heldUp = [this, ground](int n) {
        for (int i = 0; i < n; ++i) {
            opponent()->y(ground - 200);
            opponent()->setVelocity(0, 0);
            frames(1);
        }
    };
    heldUp(2);
    ASSERT_EQ(frame(), 722);
    ASSERT_TRUE(opponent()->hurtHit) << "the direct hit landed";
    heldUp(20);
    EXPECT_EQ(attackersNamed("xiao"), 3);
    EXPECT_EQ(attackersNamed("zui"), 0);
    opponent()->hurtHit = hit("kj23");
    opponent()->y(ground);
    frames(4);
    EXPECT_TRUE(opponent()->isTouchBottom);
    EXPECT_EQ(attackersNamed("zui"), 0) << "the watch ended with its ticks";
    noScriptErrors("test.fighter::");
}

// The dash turns into the backward dash only with the opponent behind the fighter.
struct DashCase {
    const char* name;
    double opponent;
    const char* shows;
};
class MoverDashTest : public MoverFighterTest, public testing::WithParamInterface<DashCase> {};

TEST_P(MoverDashTest, GoesBackwardsOnlyWithTheOpponentBehind) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(300);
    opponent()->x(GetParam().opponent);
    frames(1);
    me()->direct(1);  // facing right: an opponent on the left stands behind
    play("瞬步");
    ASSERT_TRUE(waitFor([&] { return frame() == 36 || frame() == 53; }, 20));
    EXPECT_EQ(label(), GetParam().shows);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Dashes, MoverDashTest,
                         testing::Values(DashCase{"OpponentAhead", 400, "瞬步"}, DashCase{"OpponentBehind", 150, "后瞬"}),
                         [](const testing::TestParamInfo<DashCase>& i) { return std::string(i.param.name); });

// The barrage's first projectile starts up to 50 px above the fighter's feet, like the
// rest at their heights, not always on them.
TEST_F(MoverFighterTest, TheBarragesFirstProjectileStartsAtARandomHeight) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    rt::seedRandom(11);
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("bs2") > 0; }, 400));
    auto first = qarn::GameCtrl::I()->getAttacker("bs2", me()->team()->id);
    ASSERT_TRUE(first);
    const double above = me()->y() - first->y();
    EXPECT_GT(above, 1) << "it starts at the feet";
    EXPECT_LT(above, 50);
    noScriptErrors();
}

}  // namespace
