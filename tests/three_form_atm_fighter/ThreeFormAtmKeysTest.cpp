// Boyan played from player 1's keys in a real fight against the standing plain fighter, in
// each of his three forms: each move, pressed as a player presses it at the distances
// players fight at, lands every blow once for its table's power (a box standing past the
// hit gap struck again, a dive's box over its loop struck on every pass, a chain's later
// blow missed the opponent the earlier one pushed off), and the warning lamps the ultimate
// turns into after five charges come from the keys too.
#include "support/KeyFight.h"

namespace {

class ThreeFormAtmKeysTest : public testsupport::KeyFight {
protected:
    // The fight entered, past the intro the warden forces once a fight.
    void enterPastTheIntro() {
        ASSERT_NO_FATAL_FAILURE(enter("threeFormAtmFighter"));
        ASSERT_TRUE(waitFor([&] { return field("kaichang") == 1; }, 600));
        ASSERT_TRUE(settle(300));
        fullGauges = true;
    }
};

TEST_F(ThreeFormAtmKeysTest, EachFormsMovesLandEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enterPastTheIntro());
    const struct {
        int form;
        std::vector<Move> moves;
    } forms[] = {
        {2,
         {{"砍1 to 砍5, attack pressed through their windows", tapped({"attack"}, 50), 30 + 30 + 50 + 50 + 50, 5,
           {"k1", "k2", "k3", "k4", "k5"}},
          {"砍技1", {{0, {"down", "attack"}}}, 70, 1, {"kj1"}},
          // Played with the charge 砍技1 set at 1: the ultimate as itself.
          {"超必杀", {{0, {"down", "superSkill"}}}, 50 + 50, 2, {"cbs", "cbs1"}},
          {"砍技2", {{0, {"up", "attack"}}}, 70, 1, {"kj1"}},
          {"跳砍", jumped({"attack"}), 40, 1, {"tk"}},
          {"空中必杀", jumped({"superSkill"}), 200, 1, {"kbs"}},
          {"必杀 and the strike it sends after a landed bs", {{0, {"superSkill"}}}, 20 + 20, 2, {"bs", "bs"}}}},
        {3,
         {{"砍1 to 砍5, attack pressed through their windows", tapped({"attack"}, 40), 50 + 50 + 50 + 50 + 80, 5,
           {"k1", "k2", "k3", "k4", "k5"}},
          {"跳招, the drop", jumped({"skill"}), 110, 1, {"tz"}},
          {"必杀", {{0, {"superSkill"}}}, 45 + 80, 2, {"bs", "bs1"}},
          {"上必杀, run on into the ultimate", {{0, {"up", "superSkill"}}}, 100 + 100, 2, {"cbs", "cbs1"}}}},
        {4,
         {{"砍1 to 砍5, attack pressed through their windows", tapped({"attack"}, 40), 20 + 20 + 30 + 30 + 30, 5,
           {"k1", "k2", "k3", "k4", "k5"}},
          {"跳招, the dive", jumped({"skill"}), 66, 1, {"tz"}},
          {"砍技2, the dive from above the opponent", {{0, {"up", "attack"}}}, 66, 1, {"tz"}},
          {"招3", {{0, {"up", "skill"}}}, 11, 1, {"zh3"}},
          {"超必杀, the projectile's stun and blast", {{0, {"down", "superSkill"}}}, 40 + 550, 2, {"cbs1", "cbs"}}}},
    };
    for (const auto& f : forms) {
        ASSERT_TRUE(onForm(f.form)) << f.form;
        plays(f.moves, {40, 70});
    }
    noScriptErrors("榆尘1");
}

// Five charges from the keys (砍技2 five times after the fight's start) and the ultimate's
// keys: the warning lamps play, and their last blow knocks the opponent out.
TEST_F(ThreeFormAtmKeysTest, FiveChargesTurnTheUltimateIntoTheWarningLamps) {
    ASSERT_NO_FATAL_FAILURE(enterPastTheIntro());
    ASSERT_EQ(field("cbslop"), 0);
    for (int i = 0; i < 5; ++i) {
        apart(40);
        EXPECT_EQ(keys({{0, {"up", "attack"}}}).hits, 1) << i;
    }
    EXPECT_EQ(field("cbslop"), 5);
    apart(40);
    const auto use = keys({{0, {"down", "superSkill"}}});
    EXPECT_TRUE(use.showed("警灯闪光")) << use.why();
    EXPECT_TRUE(use.knockedOut) << use.why();
    noScriptErrors("0");
}

}  // namespace
