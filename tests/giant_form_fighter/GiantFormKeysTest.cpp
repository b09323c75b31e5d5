// 洛岑 played from player 1's keys against the standing plain fighter in a real fight, both
// facings: its blows, chains and supers in the human form and as the giant take one hit of
// each id they show; the steam charge heals three times and then turns into the backward
// leap and the qi stance; the counter-transformation armed by "超必杀" takes the plain
// fighter's real jab; a jab shows the stagger and guard poses as long as the engine holds them.
#include "support/KeyFight.h"

namespace {

constexpr int HUMAN = 2;
constexpr int GIANT = 3;

class GiantFormKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        if (!HasFatalFailure()) ASSERT_NO_FATAL_FAILURE(enter("giantFormFighter"));
    }
    // The transformation from its key with a full gauge, played until the giant stands (its
    // entrance "开场" is neutral with every slot closed, so it is waited out).
    void intoGiant() {
        me()->qi = 300;
        const auto use = keys({{0, {"wankai"}}});
        ASSERT_EQ(form(), GIANT) << use.why();
        ASSERT_TRUE(waitFor([this] { return label() == "站立" && neutral(); }, 300)) << label();
    }
};

TEST_F(GiantFormKeysTest, EachMoveTakesOneHitOfEachOfItsIds) {
    struct Move {
        int form;
        const char* what;
        std::vector<Press> presses;
        double damage;
    };
    const std::vector<Move> moves{
        {HUMAN, "砍1-砍4 (k1, k2, k3, k4)", tapped({"attack"}, 20), 20 + 30 + 40 + 50},
        {HUMAN, "跳砍 (tk)", {{0, {"jump"}}, {8, {"attack"}}}, 30},
        {HUMAN, "招1 (zh1)", {{0, {"skill"}}}, 20},
        {HUMAN, "招3 (zh22)", {{0, {"up", "skill"}}}, 80},
        {HUMAN, "砍技1 (kj1)", {{0, {"down", "attack"}}}, 100},
        {HUMAN, "砍技2 into the grab (kj2, kj22)", {{0, {"up", "attack"}}}, 10 + 140},
        {HUMAN, "必杀: the rapid punches (bs, bs2 four times, bs3)", {{0, {"superSkill"}}}, 50 + 4 * 50 + 100},
        {HUMAN, "上必杀: the dive (xbs, xbs2)", {{0, {"up", "superSkill"}}}, 30 + 320},
        {GIANT, "砍1 (k1)", {{0, {"attack"}}}, 40},
        {GIANT, "砍技1 and its ground attack (kj1, zh2)", {{0, {"down", "attack"}}}, 80 + 20},
        {GIANT, "招1 (rgj)", {{0, {"skill"}}}, 180},
        {GIANT, "招3 (zh3)", {{0, {"up", "skill"}}}, 240},
        {GIANT, "必杀 (xbs)", {{0, {"superSkill"}}}, 350},
        {GIANT, "超必杀 (cbs2, cbs3, cbs4, cbs)", {{0, {"down", "superSkill"}}}, 50 + 80 + 150 + 100},
    };
    for (const Move& m : moves)
        for (const bool right : {true, false}) {
            // Back on its feet: the giant's supers end the form on the human's "成人".
            ASSERT_TRUE(waitFor([this] { return (label() == "站立" || label() == "站立2") && neutral(); }, 300)) << label();
            if (m.form == GIANT && form() != GIANT) {
                apart(70, right);
                ASSERT_NO_FATAL_FAILURE(intoGiant()) << m.what;
            }
            apart(70, right);
            fullGauges = true;
            const auto use = keys(m.presses);
            fullGauges = false;
            EXPECT_EQ(use.damage, m.damage) << m.what << facing(right) << ": " << use.why();
            EXPECT_TRUE(use.freed) << m.what << ": " << use.why();
            me()->hp = me()->hpMax;
        }
    noScriptErrors();
}

// Held, down and skill heal 100 and send out the steam once its last steam is gone; the
// fourth charge, after three heals, leaps back behind the jade wall ("招22").
TEST_F(GiantFormKeysTest, TheSteamChargeHealsThreeTimesThenLeapsBehindTheJadeWall) {
    const auto steamOut = [this] { return attackSprite("蒸汽元件") != nullptr; };
    for (int heal = 1; heal <= 3; ++heal) {
        me()->hp = 500;
        me()->qi = 0;  // the steam, which lives on the gauge, is soon gone
        apart(70);
        const auto use = keys({{0, {"down", "skill"}, 8}});
        EXPECT_TRUE(use.showed("招2loop")) << "charge " << heal << ": " << use.why();
        EXPECT_GE(me()->hp, 600) << "charge " << heal;
        ASSERT_TRUE(waitFor([&] { return !steamOut(); }, 600)) << "charge " << heal;
    }
    apart(70);
    const int walls = attackersNamed("emmc1");
    const auto use = keys({{0, {"down", "skill"}, 8}});
    EXPECT_TRUE(use.showed("招22")) << use.why();
    EXPECT_EQ(attackersNamed("emmc1"), walls + 1) << "the jade wall";
    EXPECT_TRUE(use.freed) << use.why();
    noScriptErrors();
}

// Armed by "超必杀", the human form takes the plain fighter's jab into "万解2": no HP lost,
// not staggered, and the giant stands at the end.
TEST_F(GiantFormKeysTest, TheArmedCounterTakesARealJabIntoTheGiant) {
    apart(70);
    fullGauges = true;
    keys({{0, {"down", "superSkill"}}});
    fullGauges = false;
    ASSERT_EQ(field("f"), 1) << "armed";
    apart(30);
    const double hp = me()->hp;
    const auto use = keys({{0, {"attack"}, 2, true}});
    EXPECT_EQ(me()->hp, hp) << use.why();
    EXPECT_TRUE(use.showed("万解2")) << use.why();
    EXPECT_FALSE(use.showed("被打")) << use.why();
    EXPECT_EQ(form(), GIANT) << use.why();
    noScriptErrors();
}

// The human form staggered by the plain fighter's jab shows "被打" until it stands again, and
// guarding it "防御" and "防御恢复": no knock-down, jump or crouch frame runs on under them.
TEST_F(GiantFormKeysTest, AJabShowsTheStaggerAndGuardPosesAsLongAsTheEngineHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(showsTheEnginesPoses());
    noScriptErrors();
}

// The run's first frame opens the straight punch "冲拳" on attack: a double tap forward,
// then attack with the run's direction still held, early or late in the run.
TEST_F(GiantFormKeysTest, TheRunTurnsIntoTheStraightPunchOnAttack) {
    for (const int at : {8, 18}) {
        apart(300);
        const auto use = keys({{0, {"right"}, 2}, {4, {"right"}, 40}, {at, {"right", "attack"}, 3}}, 400);
        EXPECT_TRUE(use.showed("跑1") && use.showed("冲拳")) << "attack " << at << " frames into the run: " << use.why();
        EXPECT_TRUE(use.freed) << use.why();
    }
    noScriptErrors();
}

}  // namespace
