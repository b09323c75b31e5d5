// The clock-hold fighter played from player 1's keys against the standing plain fighter in
// a real fight, both facings, at the distances players fight at: each blow and super
// strikes once with each id it shows (its rushes alone strike on every animation frame),
// the chain runs 砍1, 砍21, 砍2, and the counter stance takes a real blow.
#include "support/KeyFight.h"

namespace {

class ClockHoldKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        if (!HasFatalFailure()) ASSERT_NO_FATAL_FAILURE(enter("clockHoldFighter"));
    }
};

TEST_F(ClockHoldKeysTest, EachMoveTakesOneHitOfEachOfItsIds) {
    fullGauges = true;
    plays({{"砍1 (k1)", {{0, {"attack"}}}, 100, 1},
           {"砍1, 砍21 and 砍2 (k1, k1, k2)", {{0, {"attack"}}, {38, {"attack"}}, {42, {"attack"}}}, 100 + 100 + 200, 3},
           {"跳砍 (tk1)", {{0, {"jump"}}, {8, {"attack"}}}, 100, 1},
           {"砍技2 (kj21)", {{0, {"up", "attack"}}}, 100, 1},
           {"招3: the rock (z32)", {{0, {"up", "skill"}}}, 70, 1},
           {"招1: the catch and its blow (s1, s12)", {{0, {"skill"}}}, 10 + 40, 2},
           {"砍1, then the rock at its window (k1, z32)", {{0, {"attack"}}, onWindow("空中必杀3", 461, {"up", "skill"})}, 100 + 70, 2},
           {"招3, then 招1 at its window (z32, s1, s12)", {{0, {"up", "skill"}}, onWindow("招3", 738, {"skill"})}, 70 + 10 + 40, 3},
           {"必杀 into 空中必杀6 and 砍1 (bs199, k1)", {{0, {"superSkill"}}}, 10 + 100, 2},
           {"上必杀 (bs19)", {{0, {"up", "superSkill"}}}, 200, 1}},
          {40, 70, 100});
    noScriptErrors();
}

// "招2" rushes with "z21" (5) striking on every animation frame, and launches the sand comet,
// whose "z111" (150) strikes once.
TEST_F(ClockHoldKeysTest, TheRushStrikesOnEveryFrameAndItsCometOnce) {
    for (const double gap : {40.0, 70.0, 100.0})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys({{0, {"down", "skill"}}});
            ASSERT_GE(use.hits, 1) << gap << facing(right) << ": " << use.why();
            EXPECT_EQ(use.damage, 150 + 5 * (use.hits - 1)) << "one comet hit, the rest the rush's, at " << gap << facing(right)
                                                             << ": " << use.why();
            EXPECT_TRUE(use.freed) << use.why();
            root()->set("z221", 1);  // the next use the rush again, not "招22"
        }
    noScriptErrors();
}

// The stance (down and attack) takes the plain fighter's jab or surge from its keys: no HP
// lost, the counter played, the fighter freed after.
TEST_F(ClockHoldKeysTest, TheCounterStanceTurnsARealBlowIntoTheCounter) {
    struct Blow {
        const char* key;
        int at;      // the opponent's press
        int stance;  // the stance pressed as the blow comes
    };
    for (const Blow b : {Blow{"attack", 26, 0}, Blow{"skill", 0, 0}}) {
        apart(30);
        const double hp = me()->hp;
        const auto use = keys({{b.stance, {"down", "attack"}}, {b.at, {b.key}, 2, true}});
        EXPECT_EQ(me()->hp, hp) << "against " << b.key << ": " << use.why();
        EXPECT_TRUE(use.showed("砍技12")) << use.why();
        EXPECT_TRUE(use.freed) << use.why();
    }
    noScriptErrors();
}

}  // namespace
