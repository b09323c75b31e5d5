// The cool-down fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move, pressed as a player presses it at the distances players fight
// at (its cool-down run out between uses), lands every blow once for its table's power (a
// box standing past the hit gap would strike again).
#include "support/KeyFight.h"

namespace {

class CoolDownKeysTest : public testsupport::KeyFight {};

TEST_F(CoolDownKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("coolDownFighter"));
    fullGauges = true;
    plays({{"砍1", {{0, {"attack"}}}, 30, 1, {"k1"}},
           {"招1", {{0, {"skill"}}}, 20 + 50, 2, {"z11", "z12"}},
           {"招2, the explosions", {{0, {"down", "skill"}}}, 50 + 50 + 60, 3, {"z21", "z22", "z23"}},
           {"招3, the darkness", {{0, {"up", "skill"}}}, 15 + 15, 2, {"z31", "z32"}},
           {"必杀, the flying slash", {{0, {"superSkill"}}}, 30 + 20, 2, {"bs11", "bs12"}}},
          {40, 70, 100}, 400);
    // The up-super once: its cool-down outlasts a round of uses.
    apart(70);
    const auto up = keys({{0, {"up", "superSkill"}}});
    EXPECT_EQ(up.damage, 20 + 30) << up.why();
    EXPECT_EQ(up.ids, (std::vector<std::string>{"sbs11", "sbs12"})) << up.why();
    noScriptErrors();
}

}  // namespace
