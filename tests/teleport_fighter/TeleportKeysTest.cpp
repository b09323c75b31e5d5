// The teleport fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move, pressed as a player presses it at the distances players fight
// at, lands every blow once for its table's power (the ultimate's finisher strikes on the
// frames its table keeps the opponent open); the super's kunai flies and strikes; the
// counter stance survives the blow it counters; and, struck by the plain fighter's own
// blows, it holds the stagger as long as the engine does.
#include "support/KeyFight.h"

namespace {

class TeleportKeysTest : public testsupport::KeyFight {};

TEST_F(TeleportKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("teleportFighter"));
    fullGauges = true;
    plays({{"招1's kunai", {{0, {"skill"}}}, 20, 1, {"u"}},
           {"招3's kunai", {{0, {"up", "skill"}}}, 20, 1, {"wu"}},
           {"上必杀 and its stages", {{0, {"up", "superSkill"}}}, 60 + 30 + 30 + 20 + 40, 5, {"wibs1", "wibs2", "wibs3", "wibs4", "wibs5"}},
           {"空中必杀", jumped({"superSkill"}), 20 + 20 + 40, 3, {"kibs1", "kibs2", "kibs4"}},
           {"必杀 into its strike", {{0, {"superSkill"}}}, 40 + 20 + 80, 3, {"ibs1", "ibs2", "ibs3"}},
           {"跳招's kunai", jumped({"skill"}), 20, 1, {"kunai"}},
           {"超必杀: a cut, three of the seven kunai, the clone, the last teleport's blow, the finisher's two cuts and its blows opened every third frame",
            {{0, {"down", "superSkill"}}},
            80 + 3 * 20 + 20 + 20 + 40 + 40 + 7 * 20 + 40,
            16,
            {"sibs1", "sibs0", "adu3", "sibs0", "sibs0", "sibs2", "sibs31", "sibs32", "sibs4", "sibs4", "sibs4", "sibs4", "sibs4", "sibs4", "sibs4",
             "sibs5"}}},
          {40, 100});
    plays({{"砍1 to 砍5, attack pressed through their windows", tapped({"attack"}, 60, 3), 20 + 30 + 40 + 20 + 80, 5,
            {"j1", "j2", "j3", "j4", "j5"}}},
          {40, 70});
    plays({{"砍技1", {{0, {"down", "attack"}}}, 20 + 60, 2, {"sj1", "sj2"}}, {"砍技2", {{0, {"up", "attack"}}}, 20 + 60, 2, {"wj1", "wj2"}}},
          {40, 70, 100});
    plays({{"砍技2 into 招3's rising kunai at its window",
            {{0, {"up", "attack"}}, {0, {"up", "skill"}, 2, false, [&] { return frame() >= 431; }}},
            20 + 60 + 20,
            3,
            {"wj1", "wj2", "wu"}}},
          {40, 70, 100});
    plays({{"跳砍", jumped({"attack"}), 10 + 20, 2, {"kj1", "kj2"}}}, {40});
    plays({{"必杀 with the skill key held: its kunai, the teleport and the second stage",
            {{0, {"superSkill"}}, {74, {"skill"}, 20}, {100, {"skill"}, 20}},
            20 + 80 + 20 + 80,
            4,
            {"kunaibs", "i2bs1", "i2bs2", "i2bs3"}}},
          {150, 300});
    plays({{"摔1", {{0, {"forward", "attack"}}}, 40, 1, {"adj2"}}, {"摔2", {{0, {"forward", "skill"}}}, 40, 1, {"adu2"}}}, {0});
    noScriptErrors();
}

TEST_F(TeleportKeysTest, TheCounterStanceSurvivesTheBlowItCounters) {
    ASSERT_NO_FATAL_FAILURE(enter("teleportFighter"));
    fullGauges = true;  // the counter's teleport spends energy
    countersRealBlows({"down", "skill"}, "招2防反触发");
    noScriptErrors();
}

TEST_F(TeleportKeysTest, ItHoldsItsHurtAndGuardPosesAsLongAsTheEngineDoes) {
    ASSERT_NO_FATAL_FAILURE(enter("teleportFighter"));
    showsTheEnginesPoses();
    noScriptErrors();
}

TEST_F(TeleportKeysTest, TheGuardAndHurtLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("teleportFighter"));
    spansTheEnginesLabels();
}

}  // namespace
