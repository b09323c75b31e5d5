// The intangible fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move, pressed as a player presses it at the distances players fight
// at, lands every blow once for its table's power (a box standing past the hit gap would
// strike again), and its hurt and guard labels last as long as the engine plays them.
#include "support/KeyFight.h"

namespace {

class IntangibleKeysTest : public testsupport::KeyFight {};

TEST_F(IntangibleKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("intangibleFighter"));
    fullGauges = true;
    plays({{"超必杀, the grab and the summon", {{0, {"down", "superSkill"}}}, 40 + 220, 2, {"cbs1", "cbs2"}}},
          {40, 70, 100});
    // 招2 once: pressed again before a walk resets the chain count, it chains on as 招201.
    apart(70);
    const auto wood = keys({{0, {"down", "skill"}}});
    EXPECT_EQ(wood.damage, 20 + 20 + 20) << wood.why();
    EXPECT_EQ(wood.ids, (std::vector<std::string>{"zhm22", "zhmzbs", "zhmz1"})) << wood.why();
    noScriptErrors();
}

TEST_F(IntangibleKeysTest, TheHurtAndGuardLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("intangibleFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
}

}  // namespace
