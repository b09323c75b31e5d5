// The dodge fighter through the engine: set up from its roster entry, standing, walking
// and dashing in a fight, dodging hits with its bones and turning a hit into a hurt when
// the bones are gone.
#include "DodgeFight.h"

namespace dodgetest {
namespace {

// Drives the dodge fighter through staged fights and checks its movie's own counters against what
// the engine sees: `gutou` holds the bones, `feixing` the hover and `yidongzhong` the progress of
// the opening attack. Tests call fight() first, because it zeroes the last two and returns the
// fighter to neutral; fields a case needs are set after it. Progress is followed by clip frame
// through until(): 1 is plain standing, 10 the hover stance, 20 to 27 the walk cycle and 60 the
// start of the dodge.
class DodgeFighterTest : public DodgeFight {};

TEST_F(DodgeFighterTest, TheOrdinaryEntrySetsUpSevenBonesOneHpAndTheAttackTable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_EQ(field("gutou"), 7);
    EXPECT_EQ(me()->hp, 1);
    EXPECT_EQ(me()->hpMax, 1);
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.jumpPower(), 13);
    EXPECT_EQ(ctrler.heavy(), 5);
    EXPECT_EQ(ctrler.defenseType(), 1);
    auto sbs2 = ctrler.hitModel->getHitVO("sbs2");
    ASSERT_TRUE(sbs2);
    EXPECT_FALSE(sbs2->checkDirect);
    EXPECT_EQ(sbs2->hurtTime, 100) << "a cut of hurt time 0 is raised by the hit model";
    auto hx = ctrler.hitModel->getHitVO("hx");
    ASSERT_TRUE(hx);
    EXPECT_EQ(hx->hitx, -40);
    EXPECT_TRUE(ctrler.hitModel->getHitVO("tk")->checkDirect);
    EXPECT_EQ(label(), "站立");
}

TEST_F(DodgeFighterTest, AStartFrameOfTwoGivesTheEndlessStockThatNoRefillOrPowerUpChanges) {
    ASSERT_NO_FATAL_FAILURE(fight("dodgeEndless"));
    EXPECT_EQ(field("gutou"), 1000);
    hold({"right"});
    // Frame 27 and then 20 again shows that the walk has wrapped round, so a refill would have had
    // its chance before the stock is read.
    ASSERT_TRUE(until(27));
    ASSERT_TRUE(until(20));
    EXPECT_EQ(field("gutou"), 1000) << "the walk refills only a stock below 7";
    release();
    ASSERT_TRUE(until(1));
    ASSERT_TRUE(hitOnce());
    EXPECT_EQ(label(), "闪避");
    EXPECT_EQ(field("gutou"), 999);
}

TEST_F(DodgeFighterTest, AHitIsDodgedForABoneThenGivesSuperGaugeAndTheNextHitIsDodgedAgain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double hp = me()->hp, x = me()->x();
    // Starting from an empty gauge lets the two gains be told apart: the hit's own is read at
    // once, the dodge's 75 on frame 61. A first gain of 4 would have to read 79 there.
    me()->qi = 0;
    ASSERT_TRUE(hitOnce());
    EXPECT_EQ(frame(), 60) << "the armed dodge replaces the hurt";
    EXPECT_EQ(label(), "闪避");
    EXPECT_EQ(field("gutou"), 6);
    const double defenderGain = me()->qi;
    EXPECT_LT(defenderGain, 20) << "the defender's own gain only";
    ASSERT_TRUE(until(61));
    EXPECT_NEAR(me()->qi, defenderGain + 75, 1e-9);
    EXPECT_EQ(attackersNamed("miss"), 1);
    // Frame 64 still belongs to the first dodge, so a second hit answered by a jump back to 60
    // proves a fresh dodge.
    ASSERT_TRUE(until(64));
    ASSERT_TRUE(hitOnce());
    EXPECT_EQ(frame(), 60) << "frame 61 armed the dodge again";
    EXPECT_EQ(field("gutou"), 5);
    ASSERT_TRUE(until(1));
    EXPECT_EQ(me()->hp, hp) << "no dodge costs HP";
    // Multiplying by the facing makes a backward slide a decrease either way: facing -1, a move
    // from 100 to 120 compares -120 with -100.
    EXPECT_LT(me()->x() * me()->direct(), x * me()->direct()) << "the dodge slides back";
}

TEST_F(DodgeFighterTest, WithNoBonesAHitIsAHurtAndTheNextHitCostsHp) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("gutou", 0);
    me()->qi = 0;
    me()->beHit(blow());
    EXPECT_EQ(label(), "受伤");
    EXPECT_EQ(field("gutou"), 0);
    // Four frames give a dodge's gain, due one frame after its start, time to show up if it were
    // wrongly paid.
    frames(4);
    EXPECT_LT(me()->qi, 20) << "no 75 for a dodge that did not happen";
    me()->beHit(blow());
    EXPECT_LT(me()->hp, 1) << "the dodge is unarmed while the hurt shows";
}

TEST_F(DodgeFighterTest, AHitBoxLingeringOnTheBodyDrainsABonePerTick) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto body = me()->getBodyArea();
    ASSERT_TRUE(body);
    // A hit box of the opponent's team, wide enough to cover the fighter as it slides.
    auto spike = probe(2);
    // For a body at x 500, y 400 and height 80, the box spans 200 to 800 across and 350 to 530
    // down.
    spike->hits = {gamectrl::attack("k1", rt::Rectangle{body->x - 300, body->y - 50, 600, body->height + 100})};
    // Stopping as soon as the stock is empty matters: one more contact would find no bone to spend
    // and could cost the HP checked below.
    for (int i = 0; i < 40 && field("gutou") > 0; ++i) frames(1);
    EXPECT_EQ(field("gutou"), 0) << "every tick of contact is a new dodge";
    EXPECT_EQ(me()->hp, 1);
}

TEST_F(DodgeFighterTest, WalkingRefillsOneBoneACycleUpToSevenAtSpeedFive) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("gutou", 5);
    hold({"right"});
    // From 5 the stock goes 6, 7 and stays at 7; the third cycle is what tests the cap.
    for (double expected : {6, 7, 7}) {
        ASSERT_TRUE(until(27));
        ASSERT_TRUE(until(20)) << "the walk loops";
        EXPECT_EQ(field("gutou"), expected) << "one bone a cycle, never above 7";
    }
    EXPECT_EQ(me()->getCtrler()->speed(), 5);
}

TEST_F(DodgeFighterTest, TheDashHoversAndTheWalkFromTheHoverIsTheFly) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("gutou", 3);
    hold({"dash"});
    ASSERT_TRUE(until(45, 20));
    release();
    EXPECT_EQ(field("feixing"), 1);
    EXPECT_EQ(field("gutou"), 4);
    ASSERT_TRUE(until(10, 600)) << "back in neutral the hover stance shows";
    EXPECT_EQ(me()->getCtrler()->speed(), 15);
    hold({"right"});
    ASSERT_TRUE(until(30, 20)) << "the walk from the hover is the fly";
    EXPECT_EQ(label(), "飞");
    EXPECT_EQ(field("feixing"), 0);
    release();
    ASSERT_TRUE(until(1, 20)) << "stopping shows the plain standing frame";
}

TEST_F(DodgeFighterTest, AHitOnTheFirstFramesOfAWalkJustStartedIsNotDodged) {
    ASSERT_NO_FATAL_FAILURE(fight());
    hold({"right"});
    ASSERT_TRUE(until(18, 20));
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_EQ(label(), "被打") << "the walk start cleared the dodge";
    // The full stock shows that the hit landed because the dodge was unarmed, not for want of
    // bones.
    EXPECT_EQ(field("gutou"), 7);
    EXPECT_LT(me()->hp, 1);
}

TEST_F(DodgeFighterTest, InTheHoverStanceTheFighterKeepsItsFacingWhereStandingItTurns) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("feixing", 1);
    // Setting the field alone leaves the clip where it is; the standing script has to run again to
    // choose the hover stance from it.
    stand();
    ASSERT_EQ(label(), "御空");
    opponent()->x(60);  // behind it
    frames(120);
    EXPECT_EQ(me()->direct(), 1) << "the engine turns only a fighter showing 站立";
    field("feixing", 0);
    stand();
    ASSERT_EQ(label(), "站立");
    frames(120);
    EXPECT_EQ(me()->direct(), -1);
}

TEST_F(DodgeFighterTest, APendingOpeningAttackStartsAtTheNextStandAndCostsNoBones) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("gutou", 0);
    // The field steps from 1 (pending) to 2 (started), 3 (near the end) and 0 (finished), and the
    // empty stock set above shows that the five clips are free.
    field("yidongzhong", 1);
    stand();
    EXPECT_EQ(field("yidongzhong"), 2);
    EXPECT_EQ(label(), "开局杀");
    ASSERT_TRUE(until(397));
    frames(2);
    EXPECT_EQ(field("yidongzhong"), 3);
    ASSERT_TRUE(until(1));
    EXPECT_EQ(field("yidongzhong"), 0) << "it played on to its last frames";
    EXPECT_EQ(field("gutou"), 0);
    EXPECT_EQ(attackersNamed("gtgt1"), 5);
}

TEST_F(DodgeFighterTest, EveryReturnToNeutralStopsTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("受伤");
    ASSERT_TRUE(until(75));
    // The push is given on the last frame before the return to neutral, so that return is what has
    // to cancel it.
    opponent()->setVelocity(20, -5);
    ASSERT_TRUE(until(1, 4)) << "frame 76 returns to neutral";
    EXPECT_EQ(opponent()->getVecX(), 0);
    EXPECT_EQ(opponent()->getVecY(), 0);
}

TEST_F(DodgeFighterTest, TheHurtWatchMakesAnOpponentShowingItsHurtHittable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // Cleared beforehand, and with no blow struck, so the flag can come back only through the
    // label the opponent shows.
    opponent()->isAllowBeHit = false;
    opponent()->getCtrler()->getMcCtrl()->gotoAndStop(rt::Value("被打"));
    frames(1);
    EXPECT_TRUE(opponent()->isAllowBeHit);
}

}  // namespace
}  // namespace dodgetest
