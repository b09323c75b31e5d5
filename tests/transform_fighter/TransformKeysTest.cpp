// The storm duellist played from player 1's keys against the standing plain fighter in a
// real fight, in both forms: each move started from its keys lands at 40, 70 and 100 px
// between the bodies, both facings, once for each id its table names (the bullet of "招1" up
// to its five hits), and frees the fighter; the throws from a touch; the sword form's counter
// stance answers the plain fighter's real blows without losing HP to them.
#include <string>
#include <vector>

#include "support/KeyFight.h"

namespace {

class TransformKeysTest : public testsupport::KeyFight {
protected:
    void storm() {
        me()->qi = 300;
        press({"wankai"}, 1);
        ASSERT_TRUE(waitFor([&] { return form() == 3 && neutral(); }, 3000)) << label();
    }
};

TEST_F(TransformKeysTest, TheSwordFormsMovesLandOnceAnIdAtFightingDistance) {
    ASSERT_NO_FATAL_FAILURE(enter("transformFighter"));
    fullGauges = true;
    plays({{"the chain 砍1 to 砍5 (k1 20, k2 30, k3 50, k4 40, k5 40)", tapped({"attack"}, 40), 180, 5},
           {"砍技1 into 砍技12 (kj121 40, kj122 60)", {{0, {"down", "attack"}}}, 100, 2},
           {"the flickers of 砍技2 (kj21 to kj23 20, kj24 40)", {{0, {"up", "attack"}}}, 100, 4},
           {"招1's cut and its bullet (zh12 10, zh1 20 five times)", {{0, {"skill"}}}, 110, 6},
           {"招2 into 招21 (zh2 40, zh21 60)", {{0, {"down", "skill"}}}, 100, 2},
           {"跳砍 (tk 30)", {{0, {"jump"}}, {10, {"attack"}}}, 30, 1},
           {"跳招 (tz 80)", {{0, {"jump"}}, {10, {"skill"}}}, 80, 1},
           {"必杀 (bs1 10, bs2 100)", {{0, {"superSkill"}}}, 110, 2},
           {"上必杀 (sbs1 50, sbs2 200)", {{0, {"up", "superSkill"}}}, 250, 2},
           {"超必杀 (cbs1 10, cbs2 390)", {{0, {"down", "superSkill"}}}, 400, 2}},
          {40, 70, 100});
    // The super from the windows of 招1 and 砍技12 reaches the opponent their blows sent back.
    plays({{"招1 into 必杀 (zh12 10, zh1 20 five times, bs1 10, bs2 100)", {{0, {"skill"}}, onWindow("招1攻击", 476, {"superSkill"})}, 220, 8},
           {"砍技1 into 必杀 (kj121 40, kj122 60, bs1 10, bs2 100)", {{0, {"down", "attack"}}, onWindow("砍技12", 287, {"superSkill"})}, 210, 4}},
          {40, 70, 100});
    plays({{"摔1 (sh1 0, sh12 50)", {{0, {"forward", "attack"}}}, 50, 1},
           {"摔2 (sh2 0, sh21 170)", {{0, {"forward", "skill"}}}, 170, 1}},
          {0});
    noScriptErrors();
}

TEST_F(TransformKeysTest, TheStormFormsMovesLandOnceAnIdAtFightingDistance) {
    ASSERT_NO_FATAL_FAILURE(enter("transformFighter"));
    ASSERT_NO_FATAL_FAILURE(storm());
    fullGauges = true;
    plays({{"the chain 砍1 to 砍3 (k1 20, k2 60, k3 60)", tapped({"attack"}, 16), 140, 3},
           {"砍技1 (kj1 200)", {{0, {"down", "attack"}}}, 200, 1},
           {"招1 (zh1 20, zh11 20)", {{0, {"skill"}}}, 40, 2},
           {"招2 (zh2 60)", {{0, {"down", "skill"}}}, 60, 1},
           {"招3 (zh3 20)", {{0, {"up", "skill"}}}, 20, 1},
           {"跳砍 (tk 60)", {{0, {"jump"}}, {10, {"attack"}}}, 60, 1},
           {"跳招 (tz 80)", {{0, {"jump"}}, {10, {"skill"}}}, 80, 1},
           {"必杀 (bs1 30, bs2 130)", {{0, {"superSkill"}}}, 160, 2},
           {"上必杀 (sbs 350)", {{0, {"up", "superSkill"}}}, 350, 1},
           {"超必杀 (cbs 500)", {{0, {"down", "superSkill"}}}, 500, 1}},
          {40, 70, 100});
    plays({{"the grab of 砍技2 (kj2 10, kj21 190)", {{0, {"up", "attack"}}}, 200, 2}}, {40, 70, 100});
    plays({{"摔1 (sh1 0, sh12 50)", {{0, {"forward", "attack"}}}, 50, 1},
           {"摔2 (sh2 0, sh22 50, sh222 150)", {{0, {"forward", "skill"}}}, 200, 2}},
          {0});
    noScriptErrors();
}

// The stance takes the plain fighter's real blow (its 砍1, and its slower 招1), plays "反制"
// and is not struck again by the blow it answered; the counter's cut and stone cut land.
TEST_F(TransformKeysTest, TheCounterStanceSurvivesTheBlowItAnswers) {
    ASSERT_NO_FATAL_FAILURE(enter("transformFighter"));
    for (const bool right : {true, false})
        for (const Press& blow : {Press{20, {"attack"}, 2, true}, Press{40, {"attack"}, 2, true}, Press{0, {"skill"}, 2, true}}) {
            apart(40, right);
            const auto use = keys({{0, {"up", "skill"}}, blow});
            const std::string what = *blow.keys.begin() + " at " + std::to_string(blow.at) + ": " + use.why();
            EXPECT_EQ(use.taken, 0) << what;
            EXPECT_NE(std::find(use.labels.begin(), use.labels.end(), "反制"), use.labels.end()) << what;
            EXPECT_EQ(use.damage, 30 + 60) << what;
            EXPECT_TRUE(use.freed) << what;
        }
    noScriptErrors();
}

// A guard, a stagger and a fall hold only their own frames while the engine holds them, in
// both forms.
TEST_F(TransformKeysTest, TheHurtPosesHoldWhileTheEngineHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(enter("transformFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    ASSERT_NO_FATAL_FAILURE(storm());
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
