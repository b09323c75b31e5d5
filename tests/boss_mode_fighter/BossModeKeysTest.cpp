// The boss-mode fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move pressed as a player presses it lands at the distances players
// fight at, in both facings, and takes what its table gives, once a blow (the super's black
// storm strikes its four light cuts); its jab strikes before the plain fighter's jab pressed
// on the same frame; its counter stance answers a real blow.
#include "support/KeyFight.h"

namespace {

class BossModeKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        ASSERT_NO_FATAL_FAILURE(enter("bossModeFighter"));
        fullGauges = true;
    }
};

TEST_F(BossModeKeysTest, TheMovesLandOnceABlowAtFightingDistance) {
    plays({{"砍1 (k1 30)", {{0, {"attack"}}}, 30, 1},
           {"the chain 砍1 to 砍5 (k1 30, k2 30, k3 50, k4 50, k5 20)", tapped({"attack"}, 60), 180, 5},
           {"砍技2's dash and its strikes (kj21 40, kj22 50)", {{0, {"up", "attack"}}}, 90, 2},
           {"招1 (zh1 100)", {{0, {"skill"}}}, 100, 1},
           {"招2's check and its strike (zh2 110)", {{0, {"down", "skill"}}}, 110, 1},
           {"招3's rising blows (zh3 50, zh31 100)", {{0, {"up", "skill"}}}, 150, 2},
           {"必杀's black storm (four bs1 20, bs 80)", {{0, {"superSkill"}}}, 160, 5},
           {"上必杀's teleports (sbs1, sbs2, sbs3 30, sbs4 50, sbs 150)", {{0, {"up", "superSkill"}}}, 290, 5},
           {"跳砍 (tk 50)", {{0, {"jump"}}, {8, {"attack"}}}, 50, 1},
           {"跳招 (tz 80)", {{0, {"jump"}}, {8, {"skill"}}}, 80, 1},
           {"空中必杀 (kbs 200)", {{0, {"jump"}}, {8, {"superSkill"}}}, 200, 1}},
          {40, 70, 100});
    plays({{"超必杀 (three cbs 20, cbs2 40)", {{0, {"down", "superSkill"}}}, 100, 4}}, {40});
    noScriptErrors();
}

// The jab's blow comes on its fourth frame, before the plain fighter's: pressed on the same
// frame, the boss's lands and the plain fighter's never comes (its blow came on the 21st
// frame, so every jab of its opponent beat it).
TEST_F(BossModeKeysTest, TheJabStrikesBeforeThePlainFightersJab) {
    for (const bool right : {true, false}) {
        apart(30, right);
        const auto use = keys({{0, {"attack"}}, {0, {"attack"}, 2, true}});
        EXPECT_EQ(use.damage, 30) << use.why();
        EXPECT_EQ(use.taken, 0) << use.why();
    }
    noScriptErrors();
}

// The counter stance, taken from the keys, meets the plain fighter's real blows: the counter
// answers each and the blow takes nothing.
TEST_F(BossModeKeysTest, TheCounterStanceAnswersARealJab) {
    for (const auto& use : countersRealBlows({"down", "attack"}, "砍技12", 16, 30)) EXPECT_GT(use.damage, 0) << use.why();
    noScriptErrors();
}

}  // namespace
