// The three-form fighter in each of its forms, played from player 1's keys in a real fight
// against the standing plain fighter: each move, pressed as a player presses it at the
// distances players fight at, lands every blow once for its table's power (a box standing
// past the hit gap would strike again, a box at the weapon's tip or the hand alone missed,
// a blow after one that pushed the opponent back fell short), its hurt and guard labels last
// as long as the engine plays them, and the pocket space's variants play from the keys.
#include "support/KeyFight.h"

namespace {

class ThreeFormKeysTest : public testsupport::KeyFight {
protected:
    // The root's pocket-space flag.
    double pocketSpace() const { return root()->get("xr").toNumber(); }
};

TEST_F(ThreeFormKeysTest, EachMoveOfTheFirstFormLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("threeFormFighter"));
    fullGauges = true;
    plays({{"砍1 to 砍4, attack pressed through their windows", tapped({"attack"}, 25), 20 + 20 + 30 + 30, 4,
            {"k1", "k2", "k3", "k4"}},
           {"砍1, 砍2, then 招1 at 砍2's window", {{0, {"attack"}}, atFrame(170, {"attack"}), atFrame(192, {"skill"})}, 20 + 20 + 40 + 80, 4,
            {"k1", "k2", "th", "th1"}},
           {"招1", {{0, {"skill"}}}, 40 + 80, 2, {"th", "th1"}},
           {"招2", {{0, {"down", "skill"}}}, 20, 1, {"wx"}},
           {"必杀", {{0, {"superSkill"}}}, 40, 1, {"bs14"}},
           {"超必杀", {{0, {"down", "superSkill"}}}, 33 + 100, 2, {"bs2", "bs21"}},
           {"跳砍", jumped({"attack"}), 30, 1, {"tk"}},
           {"跳招", jumped({"skill"}), 50, 1, {"tz"}}},
          {40, 70, 100});
    noScriptErrors();
}

TEST_F(ThreeFormKeysTest, EachMoveOfTheSecondAndThirdFormsLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("threeFormFighter"));
    fullGauges = true;
    const auto second = [this] { ASSERT_TRUE(onForm(3)); };
    plays({{"必杀", {{0, {"superSkill"}}}, 100, 1, {"xzz"}},
           {"上必杀: the leap back's two bursts", {{0, {"up", "superSkill"}}}, 90 + 200, 2, {"xzz1", "xzz2"}},
           {"超必杀 and its blast", {{0, {"down", "superSkill"}}}, 20 + 250 + 350, 3, {"bs21", "bs2", "sbs"}},
           {"招1", {{0, {"skill"}}}, 40 + 80, 2, {"th", "th1"}},
           // The hand's blow and the first flame meet the opponent on one tick: the hit gap takes one.
           {"招3's blow and flames, then 招30 and its rock", {{0, {"up", "skill"}}, atFrame(291, {"up", "skill"})},
            20 + 2 * 30 + 150 + 20 + 30 + 20, 7, {"zh3", "zh100", "zh100", "sh22", "m", "m1", "m2"}},
           {"跳招", jumped({"skill"}), 20 + 40, 2, {"tz", "tz1"}}},
          {40, 70, 100}, 0, second);
    plays({{"砍1, 砍2, 砍3", {{0, {"attack"}}, atFrame(157, {"attack"}), atFrame(182, {"attack"})}, 40 + 60 + 60, 3, {"k1", "k2", "k3"}}},
          {40, 70}, 0, second);
    const auto third = [this] { ASSERT_TRUE(onForm(4)); };
    plays({{"砍1: the grab, 砍2 and the hold", {{0, {"attack"}}}, 30 + 15 + 30, 3, {"sw", "bian1", "sw"}},
           {"砍1, then 入 from the hold", {{0, {"attack"}}, atFrame(241, {"down", "skill"})}, 30 + 15 + 30 + 50 + 20, 5,
            {"sw", "bian1", "sw", "c", "c1"}},
           {"砍技1, then 招2 at its window", {{0, {"down", "attack"}}, atFrame(143, {"down", "skill"})}, 30 + 35 + 20 + 20, 4,
            {"huo", "huo1", "sha", "sha1"}},
           {"必杀", {{0, {"superSkill"}}}, 20 + 30, 2, {"sha2", "sha3"}}},
          {40, 70, 100}, 0, third);
    noScriptErrors();
}

TEST_F(ThreeFormKeysTest, TheHurtAndGuardLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("threeFormFighter"));
    for (const int form : {2, 3, 4}) {
        SCOPED_TRACE("form frame " + std::to_string(form));
        ASSERT_TRUE(onForm(form));
        spansTheEnginesLabels();
    }
    // The second form stands armoured, which takes no hurt reaction.
    for (const int form : {2, 4}) {
        SCOPED_TRACE("form frame " + std::to_string(form));
        ASSERT_TRUE(onForm(form));
        showsTheEnginesPoses();
    }
}

// 上必杀 and 入 open the pocket space; in it the first form's 砍技2, 招3, 乱 (from the
// stance) and super, and the second form's 砍技2, 招2 and super, play their variants.
TEST_F(ThreeFormKeysTest, ThePocketSpaceVariantsPlayFromTheKeys) {
    ASSERT_NO_FATAL_FAILURE(enter("threeFormFighter"));
    fullGauges = true;
    apart(70);
    const auto entered = keys({{0, {"up", "superSkill"}}, atFrame(1106, {"down", "skill"})});
    ASSERT_TRUE(entered.showed("入")) << entered.why();
    EXPECT_EQ(entered.ids, (std::vector<std::string>{"cbs1", "swf", "swf1", "swf2", "cbs2", "c", "c1"})) << entered.why();
    frames(30);
    ASSERT_EQ(pocketSpace(), 1);
    const struct {
        int form;
        std::vector<Press> presses;
        const char* variant;
    } variants[] = {
        {2, {{0, {"up", "attack"}}}, "砍技2空"},
        {2, {{0, {"up", "skill"}}}, "招3空"},
        {2, {{0, {"down", "attack"}}, atFrame(436, {"up", "skill"})}, "乱1"},
        {2, {{0, {"down", "superSkill"}}}, "时空"},
        {3, {{0, {"up", "attack"}}}, "砍技20"},
        {3, {{0, {"down", "skill"}}}, "招20"},
        {3, {{0, {"down", "superSkill"}}}, "铠灵"},
    };
    for (const auto& v : variants) {
        ASSERT_TRUE(onForm(v.form)) << v.variant;
        apart(70);
        const auto use = keys(v.presses);
        EXPECT_TRUE(use.showed(v.variant)) << v.variant << ": " << use.why();
        EXPECT_TRUE(use.freed) << v.variant << ": " << use.why();
    }
    // The second form's finisher ends the pocket space.
    EXPECT_EQ(pocketSpace(), 0);
    noScriptErrors();
}

// The second form's other return, up with the transformation key, plays 万解W and switches
// back to the first form.
TEST_F(ThreeFormKeysTest, UpAndTheTransformationKeyReturnTheSecondForm) {
    ASSERT_NO_FATAL_FAILURE(enter("threeFormFighter"));
    fullGauges = true;
    ASSERT_TRUE(onForm(3));
    apart(70);
    const auto use = keys({{0, {"up", "wankai"}}});
    EXPECT_TRUE(use.showed("万解W")) << use.why();
    EXPECT_TRUE(use.freed) << use.why();
    EXPECT_EQ(form(), 2);
}

}  // namespace
