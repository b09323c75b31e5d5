// The bat fighter played from player 1's keys in a real fight against the standing plain
// fighter: each blow its table gives once takes its power once, and the chain's and the
// skills' blows land at the distances players fight at, and its hurt and guard poses hold
// as long as the engine plays them.
#include "support/KeyFight.h"

namespace {

class BatKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        fullGauges = true;
    }
};

// One hit a blow: 砍4's rising cut, 砍技2's second cut, the air super's grab and blast each
// struck twice or more (the air super took 580); 砍2 missed at 40 px and 砍技1's cut after
// its catch at every gap, and 招2's cross strike and 必杀's opening rush at 100 px.
TEST_F(BatKeysTest, TheFirstFormsBlowsLandOnceEachAtFightingDistance) {
    ASSERT_NO_FATAL_FAILURE(enter("batFighter"));
    plays({{"砍1 to 砍4 (j1 j2 j3 j4)", tapped({"attack"}, 22), 20 + 30 + 40 + 80, 4, {"j1", "j2", "j3", "j4"}},
           {"砍技1 (kj11 kj12)", {{0, {"down", "attack"}}}, 10 + 20, 2, {"kj11", "kj12"}},
           {"砍技2 (kj2 kj21)", {{0, {"up", "attack"}}}, 20 + 30, 2, {"kj2", "kj21"}},
           {"跳招 (tz1 tz2)", jumped({"skill"}), 20 + 80, 2, {"tz1", "tz2"}},
           {"空中必杀 (kzbs0 kzbs1, the grab's kzbs2 kzbs3)", jumped({"superSkill"}), 200 + 80 + 20 + 100, 4,
            {"kzbs0", "kzbs1", "kzbs2", "kzbs3"}},
           {"招2 (zh2, the cross strike's zh21)", {{0, {"down", "skill"}}}, 30 + 130, 2, {"zh2", "zh21"}}},
          {40, 70, 100});
    // 必杀's rush, seize and second cut (its dark burst after is a roll of the dice).
    for (const bool right : {true, false}) {
        apart(100, right);
        const auto use = keys({{0, {"superSkill"}}});
        ASSERT_GE(use.ids.size(), 3u) << use.why();
        EXPECT_EQ(std::vector(use.ids.begin(), use.ids.begin() + 3), (std::vector<std::string>{"bs0", "bs1", "bs2"})) << use.why();
    }
    noScriptErrors();
}

// The stagger "被打" spanned 2 frames and the guard 2: a jab showed the flying, lying and
// landing frames on the fighter.
TEST_F(BatKeysTest, TheHurtAndGuardPosesHoldAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("batFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
