// The summoning fighter through the engine, from its roster entry: the two forms' set-ups
// and the return from the golem form, the golem's armour and energy clock, the first
// form's neutral reset and qi trickle, the summon counter, the held-down attacks, the
// counters and the dash's back step.
#include <gtest/gtest.h>

#include <string>

#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "fighter/FighterAction.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "support/MovieRig.h"

namespace {

// Each test starts a real fight from the roster entry, drives it with startAction, play or idle,
// or by writing gauges and root fields, and waits on frames or labels before reading the result.
// The form shows in the root's frame: 2 is the first form and 3 the golem's. Attack records come
// from the fighter's hit model and hit effects from the shared EffectModel, so form and neutral
// changes are read where the engine reads them. Tests that loop over cases rebuild the fixture by
// hand, because each case needs a fresh fight.
class CloneSummonFighterTest : public testsupport::MovieRig {
protected:
    // Against the plain fighter, whose clip has every hurt and knock-down label.
    void fightSummoner() { fight("cloneSummonFighter", "", {}, "plainFighter"); }
    // The id must be registered, as the result is dereferenced at once. Each call looks the record
    // up anew, so it follows a table replaced by a change of form.
    const qarn::HitVO& attack(const char* id) const { return *me()->getCtrler()->hitModel->getHitVO(id); }
    int rootFrame() const { return root()->currentFrame(); }
    // Through the transformation to the golem form.
    void intoGolem() {
        // A failed ASSERT returns from this helper only, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(startAction("万解"));
        ASSERT_TRUE(waitFor([this] { return rootFrame() == 3; }, 200)) << "still on root frame " << rootFrame();
        ASSERT_EQ(clip()->className(), "cloneSummonFighter::GolemClip");
        frames(1);
    }
};

TEST_F(CloneSummonFighterTest, TheFirstFormRegistersItsTableStatisticsAndCounter) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 11);
    EXPECT_EQ(ctrler.jumpPower(), 15);
    EXPECT_EQ(ctrler.heavy(), 4);
    EXPECT_EQ(ctrler.defenseType(), 1);
    EXPECT_EQ(me()->hpMax, 1200);
    EXPECT_EQ(me()->energyMax, 200);
    EXPECT_EQ(field("fs"), 0);
    EXPECT_TRUE(root()->get("IS_dovrenik_risen").toBool());
    EXPECT_FALSE(root()->get("stoned").toBool());
    EXPECT_EQ(attack("k1").power, 30);
    EXPECT_EQ(attack("cbs3").power, 250);
    EXPECT_TRUE(attack("zh3").isBreakDef);
}

TEST_F(CloneSummonFighterTest, TheGolemFormReplacesSevenRecordsAndItsEndRegistersTheFirstFormAgain) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    // 4 summons and 700 HP differ from the starting 0 and 1200, so a form change that reset them
    // would show.
    field("fs", 4);
    me()->hp = 700;
    ASSERT_NO_FATAL_FAILURE(intoGolem());
    EXPECT_EQ(me()->getCtrler()->speed(), 6);
    EXPECT_EQ(me()->getCtrler()->heavy(), 10);
    EXPECT_EQ(attack("k1").power, 70);
    EXPECT_EQ(attack("k1").hitType, 3);
    EXPECT_EQ(attack("walk").power, 30);
    EXPECT_EQ(attack("zh3").power, 105) << "first-form records stay";
    EXPECT_EQ(me()->hp, 700) << "HP is kept";
    EXPECT_EQ(field("fs"), 4);

    // With 5 energy or less the form ends: 300 qi paid, the first form registered anew.
    me()->qi = 120;
    // Exactly the limit, so the form ends at 5 and not only below it; the 120 qi set above is well
    // short of the 300 asked.
    me()->energy = 5;
    ASSERT_TRUE(waitFor([this] { return rootFrame() == 2; }, 20));
    frames(2);
    EXPECT_EQ(clip()->className(), "cloneSummonFighter::SummonClip");
    EXPECT_LT(me()->qi, 1) << "a price above the gauge leaves it empty (then the trickle)";
    EXPECT_EQ(me()->hp, 1200);
    EXPECT_EQ(me()->hpMax, 1200);
    EXPECT_EQ(me()->energy, 200);
    EXPECT_EQ(field("fs"), 0) << "six more summons";
    EXPECT_EQ(attack("k1").power, 30);
    EXPECT_EQ(attack("k1").hitType, 0);
    EXPECT_EQ(attack("walk").power, 30) << "the golem's new ids stay registered";
    noScriptErrors();
}

TEST_F(CloneSummonFighterTest, TheGolemHoldsSuperArmourAndSpendsEnergyOnEveryStageFrame) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    ASSERT_NO_FATAL_FAILURE(intoGolem());
    EXPECT_TRUE(me()->isSuperSteelBody);
    const double before = me()->energy;
    frames(10);
    // Ten frames at 0.12 each make 1.2; any regeneration in between would break the tight
    // tolerance.
    EXPECT_NEAR(me()->energy, before - 1.2, 1e-6) << "0.12 a stage frame, never regenerated";
    machine().idle();
    frames(1);
    EXPECT_TRUE(me()->isSteelBody && me()->isSuperSteelBody) << "back on from the frame after a neutral";
    for (const char* id : {"steel_hit_kan", "steel_hit_qdj", "steel_hit_mfdj"}) {
        const auto& record = *qarn::EffectModel::I()->getEffect(id);
        EXPECT_EQ(record.freeze, 0) << id;
        EXPECT_FALSE(record.randRotate) << id;
        EXPECT_FALSE(record.isSteelHit) << id;
        EXPECT_EQ(record.shine->get("alpha").toNumber(), 0) << id;
    }
}

TEST_F(CloneSummonFighterTest, NeutralSetsTheHitStopsAndTheQiTricklesOnEveryStageFrame) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    machine().idle();
    frames(1);
    // Each pair is a hit type and its freeze in milliseconds.
    const std::pair<int, int> freezes[] = {{5, 175}, {6, 200}, {7, 400}, {11, 50}, {3, 100}};
    for (auto [type, ms] : freezes) EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(type)->freeze, ms) << type;
    me()->qi = 0;
    frames(30);
    // 30 frames at 0.1 qi each, counted from an emptied gauge.
    EXPECT_NEAR(me()->qi, 3, 1e-6);
}

TEST_F(CloneSummonFighterTest, TheSeventhSummonPlaysTheBarrierAndBuildsNoClone) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    // Stands for six summons already made, so the next one is the seventh without playing the
    // others.
    field("fs", 6);
    me()->qi = 100;
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([this] { return label() == "石阙门"; }, 10)) << label();
    // The barrier does not count as a summon, so the counter stays at its limit.
    EXPECT_EQ(field("fs"), 6);
    ASSERT_TRUE(until(371));
    // The tolerance leaves room for the trickle, which adds 0.1 a frame on top of the 10.
    EXPECT_NEAR(me()->qi, 110, 1) << "the barrier gives 10";
}

TEST_F(CloneSummonFighterTest, AGateHoldKeepsTheFourKnockDownsToAStaggerUntilItEnds) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    root()->set("stoned", true);
    // A move has to come first so that idle() enters neutral afresh; the flag alone, raised while
    // already standing, is not what starts the watch.
    ASSERT_TRUE(startAction("砍1"));
    frames(2);
    machine().idle();  // a new neutral starts the watch
    frames(2);
    for (const char* id : {"k5", "zh13", "bs3", "bz"}) EXPECT_EQ(attack(id).hurtType, 0) << id;
    root()->set("stoned", false);
    frames(1);
    for (const char* id : {"k5", "zh13", "bs3", "bz"}) EXPECT_EQ(attack(id).hurtType, 1) << id;
    // "k4" is the control: it has hurtType 0 without the hold, so the restoring step must not
    // raise every record to 1.
    EXPECT_EQ(attack("k4").hurtType, 0) << "others untouched";
}

TEST_F(CloneSummonFighterTest, AHitDuringTheFirstCutPlaysTheCounterWhichCostsTenHpForTenQi) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    me()->qi = 0;
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(170));
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    ASSERT_TRUE(waitFor([this] { return label() == "格挡1"; }, 10)) << label();
    frames(2);
    // Exact equality matters: damage from the hit, added to the counter's price, would take HP
    // below hp - 10.
    EXPECT_EQ(me()->hp, hp - 10) << "no damage from the hit, 10 for the counter";
    // At least 10 rather than exactly 10, since the trickle also runs during these frames.
    EXPECT_GE(me()->qi, 10);
    const auto& action = *machine().getAction();
    ASSERT_TRUE(until(290));
    // value_or turns a closed slot into an empty string, so it fails the comparison instead of
    // being dereferenced.
    EXPECT_EQ(action.bisha.value_or(""), "格挡I");
    EXPECT_EQ(action.bishaUP.value_or(""), "格挡WI");
    EXPECT_EQ(action.zhao1.value_or(""), "强化普攻");
}

TEST_F(CloneSummonFighterTest, ADashWithTheOpponentBehindStepsBack) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    me()->direct(-1);  // the opponent stands to the right, now behind
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(waitFor([this] { return label() == "后撤步"; }, 6)) << label();
}

TEST_F(CloneSummonFighterTest, TheUltimateStartsItsFinisherOnceTheOpponentIsDownToFiveHp) {
    ASSERT_NO_FATAL_FAILURE(fightSummoner());
    // Counts the scenes on the root rather than looking for one, so that a second finisher would
    // be noticed.
    const auto finishers = [this] {
        int n = 0;
        for (int i = 0; i < gameRoot->numChildren(); ++i)
            if (gameRoot->getChildAt(i)->className() == "cloneSummonFighter::Aoyi") ++n;
        return n;
    };
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(960));
    for (const char* id : {"k5", "zh13", "bs3", "bz"}) EXPECT_EQ(attack(id).hurtType, 0) << id << " only staggers now";
    // 6 and then 5 bracket the limit from both sides.
    opponent()->hp = 6;
    frames(4);
    EXPECT_EQ(finishers(), 0) << "6 HP is not low enough";
    opponent()->hp = 5;
    frames(2);
    EXPECT_EQ(finishers(), 1);
    // The test does not raise the opponent's HP again, so these frames give the ultimate a chance
    // to start a second finisher.
    frames(6);
    EXPECT_EQ(finishers(), 1) << "one finisher an ultimate";
}

TEST_F(CloneSummonFighterTest, TheDropAttackJumpsOverANearOpponentAndForwardOtherwise) {
    struct Case {
        double opponentAhead;
        double dx;  // where the fighter is after frame 713, from where it stood
    };
    // With the opponent 300 px ahead the fighter ends 295 px on, 5 short of them; at 600 px it
    // goes 150 px forward.
    for (auto c : {Case{300, 300 - 5}, Case{600, 150}}) {
        SCOPED_TRACE(c.opponentAhead);
        ASSERT_NO_FATAL_FAILURE(fightSummoner());
        me()->direct(1);
        opponent()->x(me()->x() + c.opponentAhead);
        ASSERT_TRUE(startAction("砍技2"));
        ASSERT_TRUE(until(712));
        // Taken on the frame before the jump, so the distances hold the jump alone and not the
        // run-up.
        const double x = me()->x(), y = me()->y();
        ASSERT_TRUE(until(713));
        frames(1);
        EXPECT_NEAR(me()->x() - x, c.dx, 12);
        EXPECT_LT(me()->y(), y - 60) << "90 px up, then the drop";
        // Ends this case's fight and prepares the next. After the last case the fresh set-up is
        // left for the framework's own TearDown, so the calls stay paired.
        TearDown();
        SetUp();
    }
}

// The super and the up super turn into their enhanced versions when the gauge still holds
// 100 points at their first script (after the super's own +20), and play on otherwise.
TEST_F(CloneSummonFighterTest, TheSupersAreEnhancedWithAHundredPointsLeft) {
    struct Case {
        const char* super;
        double qi;
        const char* plays;
    };
    // The low starts stay under the limit: 60 with the super's +20 comes to 80, and the up super
    // begins at 80. Both are short of 100, so the plain label must play on.
    for (auto c : {Case{"必杀", 200, "强化必杀"}, Case{"必杀", 60, "必杀"}, Case{"上必杀", 200, "强化上必杀"},
                   Case{"上必杀", 80, "上必杀"}}) {
        SCOPED_TRACE(std::string(c.super) + " " + std::to_string(c.qi));
        ASSERT_NO_FATAL_FAILURE(fightSummoner());
        me()->qi = c.qi;
        play(c.super);
        frames(8);  // past the super's first script
        EXPECT_EQ(label(), c.plays);
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

}  // namespace
