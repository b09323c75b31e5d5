// The water sword fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move, pressed as a player presses it at the distances players fight
// at, lands every blow once for its table's power (a box standing past the hit gap would
// strike again); its counter survives the blow it counters; and, struck by the plain
// fighter's own blows, it holds the stagger as long as the engine does.
#include "support/KeyFight.h"

namespace {

class WaterSwordKeysTest : public testsupport::KeyFight {};

TEST_F(WaterSwordKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("waterSwordFighter"));
    fullGauges = true;
    plays({{"砍1 to 砍4, attack pressed through their windows", tapped({"attack"}, 28, 3), 30 + 40 + 50 + 40, 4, {"k1", "k2", "k3", "k4"}},
           {"砍技2 into 砍技21", {{0, {"up", "attack"}}}, 60 + 80, 2, {"kj2", "kj22"}},
           {"招1", {{0, {"skill"}}}, 100, 1, {"zh1"}},
           {"招3", {{0, {"up", "skill"}}}, 10 + 60, 2, {"zh3", "zh31"}},
           {"跳砍", jumped({"attack"}), 80, 1, {"tk"}},
           {"跳招", jumped({"skill"}), 15 + 40, 2, {"tz1", "tz"}},
           {"必杀: the carry, then one waterfall", {{0, {"superSkill"}}}, 100 + 200, 2, {"bs1", "bs"}},
           {"空中必杀: one rain", jumped({"superSkill"}), 200, 1, {"kzbs"}},
           {"超必杀: the rush, the flurry's four cuts and stun, the finisher", {{0, {"down", "superSkill"}}}, 4 * 50 + 50 + 300, 6,
            {"cbs2", "cbs2", "cbs2", "cbs2", "cbs1", "cbs"}}},
          {40, 70, 100});
    // Skill 1 waits out its cool-down clip between uses.
    plays({{"砍技1", {{0, {"down", "attack"}}}, 10 + 40, 2, {"kj1", "kj12"}}}, {40, 70, 100}, 220);
    plays({{"摔1", {{0, {"forward", "attack"}}}, 20 + 60, 2, {"sh1", "sh12"}}, {"摔2", {{0, {"forward", "skill"}}}, 180, 1, {"sh2"}}},
          {0});
    noScriptErrors();
}

// Below 30 % of its HP the finisher turns into the fire finale: its eight lunges, the
// carry and the last blow each strike once.
TEST_F(WaterSwordKeysTest, TheFireFinaleStrikesEachOfItsBlowsOnce) {
    ASSERT_NO_FATAL_FAILURE(enter("waterSwordFighter"));
    fullGauges = true;
    opponent()->hpMax = 2000;  // room for the whole chain
    apart(70);
    me()->hp = 250;
    const auto use = keys({{0, {"down", "superSkill"}}}, 4000);
    const std::vector<std::string> blows{"cbs2",  "cbs2",  "cbs2",  "cbs2",  "cbs1",  "zjbs1", "zjbs2", "zjbs3",
                                         "zjbs2", "zjbs1", "zjbs2", "zjbs3", "zjbs3", "zjbs4", "zjbs"};
    EXPECT_EQ(use.ids, blows) << use.why();
    EXPECT_EQ(use.damage, 4 * 50 + 50 + 2 * 50 + 3 * 20 + 3 * 50 + 60 + 400) << use.why();
    EXPECT_TRUE(use.freed) << use.why();
    noScriptErrors();
}

// The counter stance takes the plain fighter's real blows and its strike lands.
TEST_F(WaterSwordKeysTest, TheCounterStanceSurvivesTheBlowItCounters) {
    ASSERT_NO_FATAL_FAILURE(enter("waterSwordFighter"));
    for (const auto& use : countersRealBlows({"down", "skill"}, "招21")) EXPECT_EQ(use.ids, std::vector<std::string>{"zh2"}) << use.why();
    noScriptErrors();
}

TEST_F(WaterSwordKeysTest, ItHoldsItsHurtAndGuardPosesAsLongAsTheEngineDoes) {
    ASSERT_NO_FATAL_FAILURE(enter("waterSwordFighter"));
    showsTheEnginesPoses();
    noScriptErrors();
}

TEST_F(WaterSwordKeysTest, TheGuardAndHurtLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("waterSwordFighter"));
    spansTheEnginesLabels();
}

}  // namespace
