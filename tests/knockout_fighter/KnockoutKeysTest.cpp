// The knockout-blow fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move, pressed as a player presses it at the distances players fight
// at, lands every blow once for its table's power (a box standing past the hit gap struck
// again, a fist or a foot alone fell short of an opponent the blow before had pushed back),
// and its hurt and guard labels last as long as the engine plays them.
#include "support/KeyFight.h"

namespace {

class KnockoutKeysTest : public testsupport::KeyFight {};

TEST_F(KnockoutKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("knockoutFighter"));
    fullGauges = true;
    plays({{"砍1, 砍2, 砍3", {{0, {"attack"}}, atFrame(186, {"attack"}), atFrame(210, {"attack"})}, 90 + 90 + 100, 3, {"k1", "k2", "k3"}},
           {"砍技2's stamp and quake", {{0, {"up", "attack"}}}, 150 + 40, 2, {"kj2", "kj21"}},
           {"招1", {{0, {"skill"}}}, 100, 1, {"zh1"}},
           {"必杀: the rush and its follow-up", {{0, {"superSkill"}}}, 30 + 50, 2, {"bs", "bs1"}},
           {"上必杀: the quake and its last shock", {{0, {"up", "superSkill"}}}, 50 + 100, 2, {"sbs", "sbs1"}},
           {"招3, then 超市 at its window", {{0, {"up", "skill"}}, atFrame(532, {"up", "superSkill"})}, 50 + 100, 2, {"kbs", "kbs1"}},
           {"跳招", jumped({"skill"}), 100, 1, {"tz"}}},
          {40, 70});
    noScriptErrors();
    // The finisher, then 联合 at its window: its last blow reaches the opponent the slam threw
    // far off, and knocks it out. (The finisher's grip fails its three drift calls, as its
    // movie has it.)
    apart(70);
    const auto use = keys({{0, {"down", "superSkill"}}, atFrame(3139, {"down", "superSkill"})});
    EXPECT_TRUE(use.knockedOut) << use.why();
    EXPECT_EQ(use.ids, (std::vector<std::string>{"ybs", "ybs71", "ybs7", "ybs8", "ybs81", "ybs51"})) << use.why();
}

TEST_F(KnockoutKeysTest, TheHurtAndGuardLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("knockoutFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
}

// 摔2 is a throw: taken at touching distance, its window plays 深海.
TEST_F(KnockoutKeysTest, TheThrowsWindowPlaysItsSuper) {
    ASSERT_NO_FATAL_FAILURE(enter("knockoutFighter"));
    fullGauges = true;
    for (const bool right : {true, false}) {
        apart(0, right);
        const auto use = keys({{0, {right ? "right" : "left", "skill"}}, atFrame(727, {"superSkill"})});
        EXPECT_TRUE(use.showed("摔2")) << use.why();
        EXPECT_TRUE(use.showed("深海")) << use.why();
        EXPECT_TRUE(use.freed) << use.why();
    }
    noScriptErrors();
}

}  // namespace
