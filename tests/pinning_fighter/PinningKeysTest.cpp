// The pinning fighter played from player 1's keys in a real fight against the standing
// plain fighter: each blow its table gives once takes its power once and lands at the
// distances players fight at, its hurt and guard poses hold as long as the engine plays
// them, and the hidden super opens from the dashing skill's window.
#include "support/KeyFight.h"

namespace {

class PinningKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        fullGauges = true;
    }
};

// Boxes stood 5 to 27 frames and struck two to seven times (the super took 720 for 240,
// 上必杀 156 for 48); 招2 and 招3 after a landed 砍1 missed at 70 px, the air skill early in
// a jump at every gap. The spin strikes on through its carry (four zh311, five zh312) and
// the super drops onto the opponent four times, as their frame tables give.
TEST_F(PinningKeysTest, EachBlowStrikesAsItsTableGivesAtFightingDistance) {
    ASSERT_NO_FATAL_FAILURE(enter("pinningFighter"));
    plays({{"砍技1 (kj1)", {{0, {"down", "attack"}}}, 70, 1, {"kj1"}},
           {"砍技2 and its contact follow-up (kj2)", {{0, {"up", "attack"}}}, 40, 1, {"kj2"}},
           {"招2 (zh2)", {{0, {"down", "skill"}}}, 80, 1, {"zh2"}},
           {"上必杀 (bs1 bs12)", {{0, {"up", "superSkill"}}}, 48, 2, {"bs1", "bs12"}},
           {"跳招 (zh2)", jumped({"skill"}), 80, 1, {"zh2"}},
           {"空中必杀 (sbs1 sbs2)", jumped({"superSkill"}), 140, 2, {"sbs1", "sbs2"}},
           {"超必杀's four drops and its finish (cbs ×4, cbs2)", {{0, {"down", "superSkill"}}}, 360, 5,
            {"cbs", "cbs", "cbs", "cbs", "cbs2"}}},
          {40, 70, 100});
    // 砍1's window opens on 137.
    const auto window = [this] { return label() == "砍1" && frame() >= 138; };
    for (const bool right : {true, false}) {
        apart(70, right);
        const auto two = keys({{0, {"attack"}}, {0, {"down", "skill"}, 2, false, window}});
        EXPECT_EQ(two.ids, (std::vector<std::string>{"k1", "zh2"})) << two.why();
        apart(70, right);
        const auto spin = keys({{0, {"attack"}}, {0, {"up", "skill"}, 2, false, window}});
        EXPECT_EQ(spin.damage, 15 + 4 * 8 + 5 * 8 + 28 + 28) << spin.why();
    }
    noScriptErrors();
}

// "被打", "防御" and "击飞_落" had one frame each: a jab showed the flying, lying and walking
// frames on the fighter.
TEST_F(PinningKeysTest, TheHurtAndGuardPosesHoldAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("pinningFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

// The dash that meets no one runs to its window, where the super key starts the hidden
// super in place of 必杀.
TEST_F(PinningKeysTest, TheDashingSkillThatMeetsNoOneOpensTheHiddenSuper) {
    ASSERT_NO_FATAL_FAILURE(enter("pinningFighter"));
    apart(600);
    const auto use = keys({{0, {"up", "attack"}}, {0, {"superSkill"}, 2, false, [&] { return label() == "砍技2" && frame() >= 311; }}});
    EXPECT_FALSE(use.showed("砍技22")) << use.why();
    EXPECT_TRUE(use.showed("隐藏大招")) << use.why();
    EXPECT_TRUE(use.freed) << use.why();
    noScriptErrors();
}

}  // namespace
