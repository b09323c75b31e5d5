// The three-form fighter in its first form, played from player 1's keys in a real fight
// against the standing plain fighter: each move, pressed as a player presses it at the
// distances players fight at, lands every blow once for its table's power (a box standing
// past the hit gap would strike again, a box at the weapon's tip alone missed), and its
// hurt and guard labels last as long as the engine plays them.
#include "support/KeyFight.h"

namespace {

class ThreeFormKeysTest : public testsupport::KeyFight {};

TEST_F(ThreeFormKeysTest, EachMoveOfTheFirstFormLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("threeFormFighter"));
    fullGauges = true;
    plays({{"砍1 to 砍4, attack pressed through their windows", tapped({"attack"}, 25), 20 + 20 + 30 + 30, 4,
            {"k1", "k2", "k3", "k4"}},
           {"招1", {{0, {"skill"}}}, 40 + 80, 2, {"th", "th1"}},
           {"必杀", {{0, {"superSkill"}}}, 40, 1, {"bs14"}},
           {"超必杀", {{0, {"down", "superSkill"}}}, 33 + 100, 2, {"bs2", "bs21"}},
           {"跳砍", jumped({"attack"}), 30, 1, {"tk"}},
           {"跳招", jumped({"skill"}), 50, 1, {"tz"}}},
          {40, 70, 100});
    noScriptErrors();
}

TEST_F(ThreeFormKeysTest, TheHurtAndGuardLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("threeFormFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
}

}  // namespace
