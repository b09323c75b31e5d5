// The clone-summon fighter played from player 1's keys in a real fight against the
// standing plain fighter: each move, pressed as a player presses it at the distances
// players fight at, lands every blow once for its table's power (a box standing past the
// hit gap would strike again), and its hurt and guard labels last as long as the engine
// plays them.
#include "support/KeyFight.h"

namespace {

class CloneSummonKeysTest : public testsupport::KeyFight {};

TEST_F(CloneSummonKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("cloneSummonFighter"));
    fullGauges = true;
    plays({{"招1, the dragon", {{0, {"skill"}}}, 20 + 20 + 30, 3, {"zh1", "zh12", "zh13"}},
           {"砍技2, the wooden clone's strikes and the follow-up", {{0, {"up", "attack"}}}, 20 + 20 + 30 + 10 + 100, 5,
            {"kj2", "kj22", "kj23", "kj24", "kj25"}},
           {"超必杀", {{0, {"down", "superSkill"}}}, 150 + 10 + 250, 3, {"cbs1", "cbs2", "cbs3"}}},
          {40, 70, 100});
    noScriptErrors();
}

TEST_F(CloneSummonKeysTest, TheHurtAndGuardLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("cloneSummonFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
}

}  // namespace
