// The gate fighter played from player 1's keys in a real fight against the standing plain
// fighter: each move, pressed as a player presses it at the distances players fight at,
// lands every blow once for its table's power (a box standing past the hit gap would strike
// again); the shout skill is skill 1 and its window opens the rising skill; the power-up's
// walking frame lets it walk either way; and its guard and hurt labels last as long as the
// engine plays them.
#include "support/KeyFight.h"

namespace {

class GateKeysTest : public testsupport::KeyFight {
protected:
    bool standing() { return waitFor([&] { return label() == "站立"; }, 600); }
};

TEST_F(GateKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("gateFighter"));
    fullGauges = true;
    me()->hpMax = me()->hp = 100000;  // room for the HP its moves cost
    // ("k66" and the throws' holds take no HP.)
    plays({{"砍1 to 砍61, attack pressed through their windows", tapped({"attack"}, 80, 3), 5 * 40 + 10 + 10 + 50, 8,
            {"k1", "k2", "k3", "k4", "k5", "k6", "k60", "k61"}},
           {"砍技1, the shout", {{0, {"down", "attack"}}}, 70 + 60, 2, {"sj1", "kj12"}},
           {"招2 let go at once", {{0, {"down", "skill"}}}, 50 + 50, 2, {"zh21", "zh20"}},
           {"招3 let go at once, into the chase", {{0, {"up", "skill"}}}, 30 + 10 + 50 + 40, 4, {"zh3", "zh32", "zh31", "sbs3"}},
           {"跳砍", jumped({"attack"}), 60, 1, {"tk"}},
           {"必杀", {{0, {"superSkill"}}}, 30 + 20, 2, {"bs", "bs1"}},
           {"上必杀", {{0, {"up", "superSkill"}}}, 40 + 200 + 50, 3, {"bs2", "bs3", "sbs4"}},
           {"超必杀: the rush's one hit, then the carried combo", {{0, {"down", "superSkill"}}}, 20 + 10 + 20 + 100 + 30 + 300 + 100, 7,
            {"cbs002", "cbs001", "cbs1", "cbs003", "cbs004", "cbs0", "cbs005"}}},
          {40, 70, 100});
    plays({{"砍技2", {{0, {"up", "attack"}}}, 50 + 50 + 70, 3, {"kj2", "kj21", "kj22"}},
           {"招1", {{0, {"skill"}}}, 50 + 60 + 50 + 70, 4, {"kj2", "zh1", "kj21", "kj22"}},
           {"跳招", jumped({"skill"}), 10 + 50 + 50 + 70, 4, {"tz1", "kj2", "kj21", "kj22"}}},
          {40, 70});
    plays({{"摔1", {{0, {"forward", "attack"}}}, 50, 1, {"sh12"}}, {"摔2", {{0, {"forward", "skill"}}}, 150, 1, {"sh22"}}}, {0});
    noScriptErrors();
}

// Down and attack from standing is the shout skill 砍技1, whose blows land; pressed again
// in its window (frame 307) it opens the rising skill 砍技10.
TEST_F(GateKeysTest, TheShoutSkillIsSkillOneAndItsWindowOpensTheRisingSkill) {
    ASSERT_NO_FATAL_FAILURE(enter("gateFighter"));
    ASSERT_TRUE(standing());
    apart(70);
    const auto use = keys({{0, {"down", "attack"}}, {72, {"down", "attack"}}});
    ASSERT_FALSE(use.labels.empty());
    EXPECT_EQ(use.labels.front(), "砍技1") << use.why();
    EXPECT_NE(std::find(use.labels.begin(), use.labels.end(), "砍技10"), use.labels.end()) << use.why();
    ASSERT_GE(use.ids.size(), 2u) << use.why();
    EXPECT_EQ(std::vector<std::string>(use.ids.begin(), use.ids.begin() + 2), (std::vector<std::string>{"sj1", "kj12"}))
        << use.why();
    noScriptErrors();
}

// Held to its end, the power-up charge opens walking on its frame 603: left or right held
// then walks that way.
TEST_F(GateKeysTest, ThePowerUpLetsTheFighterWalkEitherWay) {
    ASSERT_NO_FATAL_FAILURE(enter("gateFighter"));
    for (const char* way : {"left", "right"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(waitFor([&] { return label() == "站立" && field("wu") == 0; }, 3000)) << "the power-up's cool-down over";
        apart(200);
        const double x = me()->x();
        const auto use = keys({{0, {"up", "skill"}, 50}, {52, {way}, 8}});
        // Out of the charge straight into the walk, not after its return to standing.
        const auto charge = std::find(use.labels.begin(), use.labels.end(), "招3");
        ASSERT_NE(charge, use.labels.end()) << use.why();
        ASSERT_NE(charge + 1, use.labels.end()) << use.why();
        EXPECT_EQ(charge[1], "走") << use.why();
        EXPECT_EQ(me()->x() > x, std::string(way) == "right") << me()->x() << " from " << x;
    }
    noScriptErrors();
}

TEST_F(GateKeysTest, TheGuardAndHurtLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("gateFighter"));
    spansTheEnginesLabels();
}

}  // namespace
