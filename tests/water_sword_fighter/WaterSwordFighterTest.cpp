// The water sword fighter through the engine, from its roster entry: its table and
// statistics, the skill-1 cool-down, the counter stance, the power-up super's buffs and
// zoom, and each branch of the ultimate chain.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/GameConfig.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

class WaterSwordFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("waterSwordFighter", "", {}, "plainFighter"));
        frames(2);
    }
    qarn::GameCamera& camera() const { return *ctrl()->gameState->camera; }
    // The clip of the attack sprite of that name in the fight, or none.
    rt::MovieClipPtr sprite(const std::string& name) const {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto d = sp->getDisplay(); d && d->name == name)
                return std::dynamic_pointer_cast<rt::MovieClip>(d.get()->shared_from_this());
        return nullptr;
    }
    // How far the opponent stands from the carry point, 70 ahead of the fighter.
    double offCarryPoint() const { return std::abs(opponent()->x() - (me()->x() + 70 * me()->direct())); }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 1200); }
};

TEST_F(WaterSwordFighterTest, TheTablePassesTheCheckAndSetsItsStatistics) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 11);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 0);
    const auto& model = *c.hitModel;
    EXPECT_EQ(model.getHitVO("kzbs")->hitType, 0);
    for (const char* id : {"bs1", "bs", "kzbs", "cbs2", "cbs1", "cbs", "zjbs1", "zjbs"}) EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_FALSE(model.getHitVO("zh31")->isCatch());
    noScriptErrors();
}

// Skill 1's cool-down keeps the skill closed from its clip's frame 2 to its frame 100,
// through the skill's own return to neutral and a chain window that opens it, and gives it
// back on frame 100 when the fighter stands.
TEST_F(WaterSwordFighterTest, SkillOneStaysClosedThroughItsCoolDownAndReopensOnTime) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return sprite("ban") != nullptr; }, 30));
    const auto ban = [&] { auto c = sprite("ban"); return c ? c->currentFrame() : 0; };
    ASSERT_TRUE(standing());
    EXPECT_FALSE(action().skill1) << "closed again after the return to neutral";
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(117, 120));
    EXPECT_TRUE(action().skill2) << "the chain window is open";
    EXPECT_FALSE(action().skill1) << "but not for skill 1";
    press({"skill"}, 3);
    EXPECT_NE(label(), "砍技1");
    ASSERT_TRUE(standing());
    ASSERT_TRUE(waitFor([&] { return ban() == 99; }, 1200));
    EXPECT_FALSE(action().skill1);
    ASSERT_TRUE(waitFor([&] { return ban() >= 100; }, 30));
    frames(1);
    EXPECT_EQ(action().skill1, std::optional<std::string>("砍技1"));
    noScriptErrors();
}

// Busy at the cool-down's frame 100: skill 1 comes back only with the next neutral.
TEST_F(WaterSwordFighterTest, ABusyFighterGetsSkillOneBackAtItsNextNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return sprite("ban") != nullptr; }, 30));
    const auto ban = [&] { auto c = sprite("ban"); return c ? c->currentFrame() : 0; };
    ASSERT_TRUE(standing());
    ASSERT_TRUE(waitFor([&] { return ban() >= 80; }, 1200));
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(waitFor([&] { return ban() >= 100 || !sprite("ban"); }, 300));
    frames(2);
    EXPECT_EQ(label(), "招3");
    EXPECT_FALSE(action().skill1);
    ASSERT_TRUE(standing());
    EXPECT_EQ(action().skill1, std::optional<std::string>("砍技1"));
    noScriptErrors();
}

// The counter window runs from frame 370 to the end of the action on 391: a hit on 380
// costs nothing and plays the counter strike, one on 392 hurts.
TEST_F(WaterSwordFighterTest, TheCounterStanceTakesAHitOnlyInsideItsWindow) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(380, 120));
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 50));
    EXPECT_EQ(me()->hp, hp);
    EXPECT_EQ(label(), "招21");
    ASSERT_TRUE(standing());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(392, 120));
    ASSERT_TRUE(hitOnce("k1", 50));
    EXPECT_LT(me()->hp, hp);
    EXPECT_NE(label(), "招21");
    noScriptErrors();
}

class CounterFacing : public WaterSwordFighterTest, public testing::WithParamInterface<int> {};

// The counter strike puts the fighter 40 pixels behind its own facing from the opponent,
// facing it: on the far side when it had turned away, on the near side when it faced it.
TEST_P(CounterFacing, TheCounterStrikeLandsFortyPixelsFromTheOpponentFacingIt) {
    const int facing = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(200);
    me()->direct(facing);
    play("招21");
    ASSERT_TRUE(until(403, 30));
    EXPECT_EQ(me()->x(), opponent()->x() - 40 * facing);
    EXPECT_EQ(me()->direct(), me()->x() < opponent()->x() ? 1 : -1);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Facing, CounterFacing, testing::Values(1, -1),
                         [](const testing::TestParamInfo<int>& i) { return i.param > 0 ? "facingIt" : "turnedAway"; });

// The power-up super: the camera on the fighter at zoom 5 under its dimming, then the three
// buffs for five seconds of running fight; used again while they run it sets the same
// values and starts the five seconds anew; then each statistic gets its value back.
TEST_F(WaterSwordFighterTest, ThePowerUpBuffsForFiveSecondsWithoutStacking) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto& c = *me()->getCtrler();
    me()->qi = 300;
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(600, 120));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_TRUE(faceShown());
    EXPECT_EQ(camera().getZoom(), 5);
    EXPECT_EQ(c.speed(), 11);
    ASSERT_TRUE(until(627, 120));
    EXPECT_FALSE(superScreenOpen());
    EXPECT_NE(camera().getZoom(), 5) << "the camera follows both fighters again";
    EXPECT_EQ(c.speed(), 11.5);
    EXPECT_DOUBLE_EQ(me()->attackRate(), 1.3);
    EXPECT_DOUBLE_EQ(me()->defenseRate, 1.5);
    ASSERT_TRUE(standing());
    me()->qi = 300;
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(627, 180));
    EXPECT_EQ(c.speed(), 11.5) << "not 12";
    EXPECT_DOUBLE_EQ(me()->attackRate(), 1.3);
    EXPECT_DOUBLE_EQ(me()->defenseRate, 1.5);
    const int fiveSeconds = 5 * qarn::GameConfig::FPS_GAME;
    frames(fiveSeconds - 10);
    EXPECT_EQ(c.speed(), 11.5) << "five seconds from the second buff";
    frames(20);
    EXPECT_EQ(c.speed(), 11);
    EXPECT_DOUBLE_EQ(me()->attackRate(), 1);
    EXPECT_DOUBLE_EQ(me()->defenseRate, 1);
    noScriptErrors();
}

// While buffed, a hit of power 100 deals 130 and a hit of 100 on the fighter costs 50.
TEST_F(WaterSwordFighterTest, TheBuffedFighterHitsHarderAndTakesHalf) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(standing());
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 100));
    EXPECT_EQ(hp - me()->hp, 50);
    opponentAt(90);
    const double other = opponent()->hp;
    me()->getCtrler()->hitModel->getHitVO("zh1")->power = 100;
    ASSERT_TRUE(standing());
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return opponent()->hp < other; }, 90));
    EXPECT_EQ(other - opponent()->hp, 130);
    noScriptErrors();
}

// The rush that never touches the opponent ends on frame 754 with its dimming and zoom long
// over; one that touches it leads into the flurry, whose stun hit "cbs1" leads into the
// finisher, which with full HP adds its splash and ends on 891.
TEST_F(WaterSwordFighterTest, TheUltimateBranchesOnContactAndOnItsStunHit) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    opponent()->x(me()->x() + 900);
    me()->direct(1);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(680, 60));
    EXPECT_EQ(camera().getZoom(), 7);
    ASSERT_TRUE(until(723, 240));
    EXPECT_FALSE(superScreenOpen());
    ASSERT_TRUE(until(753, 180));
    EXPECT_EQ(label(), "超必杀");
    frames(2);
    EXPECT_EQ(label(), "站立");
    me()->qi = 300;
    me()->x(300);
    opponentAt(150);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([&] { return label() == "超必杀2"; }, 360));
    ASSERT_TRUE(waitFor([&] { return label() == "超必杀3"; }, 240));
    EXPECT_EQ(opponent()->hurtHit->id, "cbs1");
    ASSERT_TRUE(until(879, 240));
    EXPECT_EQ(label(), "超必杀3");
    EXPECT_EQ(attackersNamed("水花"), 1);
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The flurry goes on only while "cbs1" hurts the opponent: from afar it ends on 818.
TEST_F(WaterSwordFighterTest, TheFlurryWithoutItsStunHitEndsOnItsOwn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 900);
    play("超必杀2");
    ASSERT_TRUE(until(817, 240));
    EXPECT_EQ(label(), "超必杀2");
    frames(2);
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

struct FinaleCase {
    double hp;
    bool finale;
};

class FinaleBranch : public WaterSwordFighterTest, public testing::WithParamInterface<FinaleCase> {};

// Frame 876 reads the fighter's own HP: below 30 % of its maximum the fire finale follows.
TEST_P(FinaleBranch, TheFinisherTurnsIntoTheFireFinaleBelowThirtyPercent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hpMax = 1000;
    me()->hp = GetParam().hp;
    play("超必杀3");
    ASSERT_TRUE(waitFor([&] { return frame() >= 877; }, 240));
    EXPECT_EQ(label() == "爆发吧！炎魄！", GetParam().finale) << label();
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Hp, FinaleBranch, testing::Values(FinaleCase{299, true}, FinaleCase{300, false}),
                         [](const testing::TestParamInfo<FinaleCase>& i) { return "hp" + std::to_string(int(i.param.hp)); });

// The fire finale holds the fight from frame 892 to 1221 in one pause that its second
// dimming renews; nothing hits then, its blows land after 1222.
TEST_F(WaterSwordFighterTest, TheFireFinaleHoldsTheFightInOnePauseThenLands) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(120);
    const double hp = opponent()->hp;
    play("爆发吧！炎魄！");
    for (int f : {900, 1155, 1160, 1221}) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(until(f, 1200));
        EXPECT_TRUE(superScreenOpen());
        EXPECT_EQ(opponent()->hp, hp);
    }
    ASSERT_TRUE(until(1224, 30));
    EXPECT_FALSE(superScreenOpen());
    ASSERT_TRUE(standing());
    EXPECT_LT(opponent()->hp, hp);
    EXPECT_EQ(attackersNamed("火焰"), 1);
    EXPECT_EQ(attackersNamed("火焰2"), 1);
    noScriptErrors();
}

// A carry the air skill starts holds the opponent at the carry point after the frames that
// test for it, until the skill ends its action on frame 106.
TEST_F(WaterSwordFighterTest, TheAirSkillsCarryHoldsUntilTheActionEnds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(90);
    ASSERT_TRUE(startAction("跳招"));
    ASSERT_TRUE(until(88, 60));
    ASSERT_TRUE(opponent()->hurtHit && opponent()->hurtHit->id == "tz1");
    for (int f : {99, 103, 105}) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(until(f, 120));
        EXPECT_LT(offCarryPoint(), 5) << "held at the carry point";
    }
    noScriptErrors();
}

struct GuardedCarry {
    std::string move;
    std::string id;
    int guarded;  // a frame on which the guard still holds the hit
    int late;
};

class GuardedCarries : public WaterSwordFighterTest, public testing::WithParamInterface<GuardedCarry> {};

// The pulling special's "zh3" and the waterfall super's "bs1" carry a guarding opponent
// too: pulled toward the carry point, or snapped onto it.
TEST_P(GuardedCarries, AGuardedHitStillCarriesTheOpponent) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(110);
    opponentGuards();
    const double before = offCarryPoint();
    me()->qi = 300;
    play(c.move);
    ASSERT_TRUE(until(c.guarded, 400));
    ASSERT_TRUE(opponent()->defenseHit) << "guarded";
    EXPECT_EQ(opponent()->defenseHit->id, c.id);
    ASSERT_TRUE(until(c.late, 400));
    EXPECT_LT(offCarryPoint(), before / 2);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Carries, GuardedCarries,
                         testing::Values(GuardedCarry{"招3", "zh3", 320, 346}, GuardedCarry{"必杀", "bs1", 561, 561}),
                         [](const testing::TestParamInfo<GuardedCarry>& i) { return i.param.id; });

// The air skill's carry leaves guarded hits out: a guarding opponent stays where it was.
TEST_F(WaterSwordFighterTest, TheAirSkillCarriesNoGuardingOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(90);
    opponentGuards();
    const double x = opponent()->x();
    ASSERT_TRUE(startAction("跳招"));
    ASSERT_TRUE(until(98, 60));
    ASSERT_TRUE(opponent()->defenseHit);
    EXPECT_EQ(opponent()->defenseHit->id, "tz1");
    EXPECT_NEAR(opponent()->x(), x, 30) << "pushed back by the guard at most, not carried";
    noScriptErrors();
}

// The super hit "bs1" of the clip itself gives no super gauge; the waterfall's "bs",
// delivered by an attack clip, gives 0.13 x 200.
TEST_F(WaterSwordFighterTest, TheWaterfallGivesGaugeWhereTheSupersOwnHitGivesNone) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(110);
    me()->qi = 100;
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(563, 200));
    ASSERT_TRUE(opponent()->hurtHit && opponent()->hurtHit->id == "bs1");
    const double qi = me()->qi;
    ASSERT_TRUE(waitFor([&] { return opponent()->hurtHit && opponent()->hurtHit->id == "bs"; }, 90));
    EXPECT_DOUBLE_EQ(me()->qi - qi, 26);
    noScriptErrors();
}

// The dash slash turns into the rising slash on touching the opponent; one that touches
// nothing and gets no input slows from frame 239 and stands again on 248.
TEST_F(WaterSwordFighterTest, TheDashSlashRisesOnContactAndOtherwiseRunsOut) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 900);
    me()->direct(1);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(until(240, 60));
    EXPECT_EQ(label(), "砍技2");
    ASSERT_TRUE(until(247, 30));
    frames(2);
    EXPECT_EQ(label(), "站立");
    me()->x(300);
    opponentAt(120);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(waitFor([&] { return label() == "砍技21"; }, 60));
    noScriptErrors();
}

}  // namespace
