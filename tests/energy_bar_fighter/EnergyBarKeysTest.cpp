// The energy-bar fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move, pressed as a player presses it at the distances players fight
// at, lands every blow once for its table's power (a box standing past the hit gap, or a
// hold's box that carries the opponent, would strike again), and its hurt and guard
// labels last as long as the engine plays them.
#include "support/KeyFight.h"

namespace {

class EnergyBarKeysTest : public testsupport::KeyFight {};

TEST_F(EnergyBarKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("energyBarFighter"));
    fullGauges = true;
    plays({{"砍1 to 砍4, attack pressed through their windows", tapped({"attack"}, 25), 20 + 30 + 40 + 50, 4,
            {"k1", "k2", "k3", "bsk4"}},
           {"招1, the rod throw", {{0, {"skill"}}}, 120 + 20, 2, {"zh10", "zh11"}},
           {"超必杀, the pull, the slam and the blast", {{0, {"down", "superSkill"}}}, 10 + 50 + 200, 3, {"cbs", "cbs1", "cbs2"}}},
          {40, 70, 100});
    // The grab's cool-down bars it for a while after each use.
    plays({{"砍技2, the pull and the hold", {{0, {"up", "attack"}}}, 30, 1, {"kj21"}}}, {40, 70, 100}, 200);
    noScriptErrors();
}

TEST_F(EnergyBarKeysTest, TheHurtAndGuardLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("energyBarFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
}

}  // namespace
