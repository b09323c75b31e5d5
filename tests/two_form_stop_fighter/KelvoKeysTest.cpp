// Kelvo played from player 1's keys in a real fight against the standing plain fighter:
// every move of both forms starts from a key and lands at fighting distance, both facings,
// for what its table gives, each blow once, and frees the fighter after; the moves that
// strike nothing (the power-up, the time stop, the form switches, the transformations)
// start from theirs; the hurt poses hold while the engine holds them; both counter stances
// answer the plain fighter's real blows without losing HP to them.
#include <algorithm>
#include <string>
#include <vector>

#include "fighter/FighterAction.h"
#include "support/KeyFight.h"

namespace {

class KelvoKeysTest : public testsupport::KeyFight {
protected:
    // Kelvo in its first form (root frame 2) or, switched by its keys, in its second (3).
    void enterForm(int which) {
        ASSERT_NO_FATAL_FAILURE(enter("twoFormStopFighter"));
        if (which == 2) return;
        me()->qi = 300;
        keys({{0, {"down", "wankai"}}});
        ASSERT_EQ(form(), 3) << label();
    }
    static bool shows(const Use& use, const std::string& label) {
        return std::ranges::find(use.labels, label) != use.labels.end();
    }
};

TEST_F(KelvoKeysTest, TheFirstFormsMovesLandEachBlowOnce) {
    ASSERT_NO_FATAL_FAILURE(enterForm(2));
    fullGauges = true;
    plays({{"the chain 砍1 to 砍3 (k1 25, k2 30, k3 40)", tapped({"attack"}, 22), 95, 3},
           // Up and attack was the dive, which on the ground waited for a landing it never made.
           {"砍技2's rising cut (kj 50)", {{0, {"up", "attack"}}}, 50, 1},
           {"招3's feint into 砍3 (zh3 30, k3 40)", {{0, {"up", "skill"}}}, 70, 2},
           {"跳砍 (tk 50)", jumped({"attack"}, 8), 50, 1},
           {"空中必杀 (sbs 30, sbs2 30)", jumped({"superSkill"}, 8), 60, 2}},
          {40});
    plays({{"砍技1's dashing cut (WJ4 50)", {{0, {"down", "attack"}}}, 50, 1},
           {"招1's rush, its grab (range 0) and the wind slash (trueI 30, trueI2 100)", {{0, {"skill"}}}, 130, 2},
           {"上必杀's rising blow (k4 100)", {{0, {"up", "superSkill"}}}, 100, 1},
           // SI2 stood 51 frames: 1980, and more gauge back than the move cost.
           {"万解W's bound clock (SI2 100, SI2m 100, giật 10)", {{0, {"up", "wankai"}}}, 210, 3},
           {"超必杀 (cbs1 15, cbs2 20, kuko_59's SI 100 and giật 10, the blade's daodaodaodao 145, cbs3 30, cbs 200)",
            {{0, {"down", "superSkill"}}}, 520, 7},
           {"跳招's dive near the top of a jump (jfin 25, its landing's dap2 75)", jumped({"skill"}, 22), 100, 2}},
          {70});
    plays({{"摔1's rush from a touch, its hold (sh12 50)", {{0, {"forward", "attack"}}}, 50, 1}}, {0});
    noScriptErrors();
}

TEST_F(KelvoKeysTest, TheSecondFormsMovesLandEachBlowOnce) {
    ASSERT_NO_FATAL_FAILURE(enterForm(3));
    fullGauges = true;
    plays({{"the chain 砍1 to k4 (k1 20, k2 60, k3 50, k4 100)", tapped({"attack"}, 30), 230, 4},
           {"砍技2's rising cut (kj1 200)", {{0, {"up", "attack"}}}, 200, 1},
           {"招3's feint into the grab (zh3 20, sh12 100; the catches sh1 and sh1k take nothing)", {{0, {"up", "skill"}}}, 120, 2},
           {"摔2 walked into (zh1 20, zh11 20, zh2 60)", {{0, {"forward"}, 20}, {20, {"forward", "skill"}}}, 100, 3},
           {"跳砍 (tz 80)", jumped({"attack"}, 8), 80, 1}},
          {40});
    plays({{"砍技1 (zelka 50)", {{0, {"down", "attack"}}}, 50, 1},
           {"必杀's TEO (wj 60, wj2 80)", {{0, {"superSkill"}}}, 140, 2}},
          {70});
    // U keeps the ultimate's slot closed to its frame 231, and the aura lives 601 frames (a
    // second use while it lives is its rush "newWI"): each waits for its clip to leave.
    // 1630 before: U's SI stood 131 frames while the opponent was kept hittable.
    plays({{"超必杀 (bs1 30, U's eleven SI 10, bs2 130, SI2 10, SI3 100)", {{0, {"down", "superSkill"}}}, 380, 15}}, {70}, 200);
    plays({{"万解W's aura and its burst (SHINE 200)", {{0, {"up", "wankai"}}}, 200, 1}}, {70}, 1250);
    // Near the top of a jump, the air skill; its window opens the dive "kj".
    std::vector<Press> dive = jumped({"skill"}, 22);
    for (const auto& p : tapped({"attack"}, 4, 4, 36)) dive.push_back(p);
    plays({{"上必杀's orb (I 15, I2 130)", {{0, {"up", "superSkill"}}}, 145, 2},
           {"the dive kj (zelk 100, the landing's crash____32 SJ 150)", dive, 250, 2}},
          {100});
    noScriptErrors();
}

// The moves that strike nothing start from their keys and do what they are for.
TEST_F(KelvoKeysTest, TheMovesThatStrikeNothingStartFromTheirKeys) {
    ASSERT_NO_FATAL_FAILURE(enterForm(2));
    fullGauges = true;
    apart(150);
    auto use = keys({{0, {"superSkill"}}});
    EXPECT_TRUE(shows(use, "必杀") && use.freed) << use.why();
    EXPECT_EQ(field("korvan"), 1) << "the power-up";
    use = keys({{0, {"down", "skill"}}});
    EXPECT_TRUE(shows(use, "招2") && use.freed) << use.why();
    EXPECT_EQ(attackersNamed("UW"), 1) << "the time stop";
    use = keys({{0, {"down", "wankai"}}});
    EXPECT_TRUE(shows(use, "万解S") && use.freed) << use.why();
    EXPECT_EQ(form(), 3);
    use = keys({{0, {"down", "wankai"}}});
    EXPECT_TRUE(shows(use, "万解S") && use.freed) << use.why();
    EXPECT_EQ(form(), 2);
    use = keys({{0, {"wankai"}}});
    EXPECT_TRUE(shows(use, "万解") && shows(use, "开场") && use.freed) << use.why();
    EXPECT_EQ(form(), 3);
    // The second form's transformation finds no form and plays on into the backstep chain.
    use = keys({{0, {"wankai"}}});
    EXPECT_TRUE(shows(use, "后撤") && use.freed) << use.why();
    EXPECT_EQ(form(), 3);
    noScriptErrors();
}

// Both forms' clips lay the engine's guard, stagger and fall labels over the frames the
// engine plays them for (the stagger had 3 and ran on into the knock-down frames); struck
// by the plain fighter's light blows the fighter shows the stagger alone, and knocked down
// the knock-down labels in their order.
TEST_F(KelvoKeysTest, TheHurtPosesHoldWhileTheEngineHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(enterForm(2));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    me()->qi = 300;
    keys({{0, {"down", "wankai"}}});
    ASSERT_EQ(form(), 3);
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

// The first form's counter stance "ding" (the power-up used while empowered) and the second
// form's aura "WOA" answer the plain fighter's 砍1 and 招1: the counter plays, the fighter
// loses no HP and is freed after.
TEST_F(KelvoKeysTest, TheCounterStancesAnswerTheOpponentsRealBlows) {
    struct Stance {
        int form;
        std::vector<Press> before;     // what the stance needs first
        std::set<std::string> keys;    // the stance
        const char* counter;
        bool lasting;                  // it outlasts its move: the opponent comes close after
    };
    for (const Stance& s : {Stance{2, {{0, {"superSkill"}}}, {"superSkill"}, "必杀1", false},
                            Stance{3, {}, {"up", "wankai"}, "moto", true}})
        for (const char* blow : {"attack", "skill"}) {
            SCOPED_TRACE(std::string(s.counter) + " against " + blow);
            ASSERT_NO_FATAL_FAILURE(enterForm(s.form));
            fullGauges = true;
            apart(s.lasting ? 70 : 20);
            if (!s.before.empty()) keys(s.before);
            fill();
            press(s.keys);
            // The stance set, and the fighter open to a hit (a move on a transformation key is not).
            ASSERT_TRUE(waitFor([&] { return action().hurtAction.has_value() && me()->isAllowBeHit; }, 600)) << label();
            if (s.lasting) apart(20);
            const auto use = keys({{0, {blow}, 2, true}});
            EXPECT_TRUE(shows(use, s.counter)) << use.why();
            EXPECT_LE(use.taken, 0) << use.why();
            EXPECT_TRUE(use.freed) << use.why();
            noScriptErrors();
            TearDown();
            SetUp();
        }
}

}  // namespace
