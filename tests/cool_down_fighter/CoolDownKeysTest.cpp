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
    // The grab is a hand's reach: the ice prison then strikes once and once more.
    plays({{"砍技1, the grab into the ice prison", {{0, {"down", "attack"}}}, 10 + 10 + 60, 3, {"kj10", "kj11", "kj12"}}}, {40, 70}, 100);
    // The up-super once: its cool-down outlasts a round of uses.
    apart(70);
    const auto up = keys({{0, {"up", "superSkill"}}});
    EXPECT_EQ(up.damage, 20 + 30) << up.why();
    EXPECT_EQ(up.ids, (std::vector<std::string>{"sbs11", "sbs12"})) << up.why();
    // The ultimate's blade strikes once and knocks out any fighter with less HP.
    apart(70);
    const auto ultimate = keys({{0, {"down", "superSkill"}}});
    EXPECT_EQ(ultimate.ids, (std::vector<std::string>{"cbs11"})) << ultimate.why();
    EXPECT_TRUE(ultimate.knockedOut) << ultimate.why();
    noScriptErrors();
}

// The chain runs on from the attack key pressed in each cut's window: 砍1, 砍2, then 砍3,
// whose tornado strikes once as it travels through the opponent.
TEST_F(CoolDownKeysTest, TheAttackKeyChainsTheCutsIntoTheTornado) {
    ASSERT_NO_FATAL_FAILURE(enter("coolDownFighter"));
    for (const double gap : {40.0, 70.0, 100.0})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys(tapped({"attack"}, 12));
            EXPECT_TRUE(use.showed("砍3")) << gap << facing(right) << ": " << use.why();
            EXPECT_EQ(std::ranges::count(use.ids, std::string("k31")), 1) << gap << facing(right) << ": " << use.why();
            EXPECT_TRUE(use.freed) << use.why();
        }
    noScriptErrors();
}

}  // namespace
