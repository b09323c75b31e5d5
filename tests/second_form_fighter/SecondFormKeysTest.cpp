// The two-form warcaller played from player 1's keys against the standing plain fighter in
// a real fight, in both forms and both facings: its blade chains, mashed as a player mashes
// them, land each blow once at the distances players fight at; its summons and supers take
// one hit of each id they show; the counter stance takes a real blow; and a jab shows the
// stagger and guard poses for as long as the engine holds them.
#include "support/KeyFight.h"

namespace {

constexpr int FIRST = 2;
constexpr int SECOND = 3;

class SecondFormKeysTest : public testsupport::KeyFight {
protected:
    // The fight, in the form asked for (it starts in the second; "万解S", down and the
    // transformation key with 300 qi, switches to the first).
    void enterIn(int wanted) {
        ASSERT_NO_FATAL_FAILURE(enter("secondFormFighter"));
        if (wanted == SECOND) return;
        me()->qi = 300;
        keys({{0, {"down", "wankai"}}});
        ASSERT_EQ(form(), wanted);
    }
};

TEST_F(SecondFormKeysTest, TheChainsLandEachBlowOnceAtFightingDistance) {
    struct Chain {
        const char* key;
        int presses;    // every 4 frames until the last blow has started (招14 opens the air skill later)
        double damage;  // one hit of each blow: 砍1-砍6 (k1-k6, 30 each), 招1-招14 (u, u12, u13, u14, 50 each)
        int hits;
    };
    for (const int f : {SECOND, FIRST}) {
        ASSERT_NO_FATAL_FAILURE(enterIn(f));
        for (const Chain& c : {Chain{"attack", 38, 180, 6}, Chain{"skill", 20, 200, 4}})
            for (const double gap : {40.0, 70.0, 100.0})
                for (const bool right : {true, false}) {
                    apart(gap, right);
                    const auto use = keys(tapped({c.key}, c.presses));
                    EXPECT_EQ(use.damage, c.damage) << "form " << f << " " << c.key << " at " << gap << facing(right) << ": " << use.why();
                    EXPECT_EQ(use.hits, c.hits) << use.why();
                    EXPECT_TRUE(use.freed) << use.why();
                }
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

// The summons and supers strike once with each id they show (their table gives no repeats).
TEST_F(SecondFormKeysTest, EachMoveTakesOneHitOfEachOfItsIds) {
    const std::vector<Move> second{
        {"跳砍 (tk)", {{0, {"jump"}}, {8, {"attack"}}}, 30, 1},
        {"空中必杀: the dragon (sj, ki2)", {{0, {"jump"}}, {8, {"superSkill"}}}, 100, 2},
        {"砍技2: 强化戈弥 (i2, i21, i3)", {{0, {"up", "attack"}}}, 50 + 80 + 50, 3},
        {"招2: 霍坦 (su, su1, su2)", {{0, {"down", "skill"}}}, 50 + 20 + 10, 3},
        {"招3: 强化诺萨 (sj12, which takes none, ki, kj2, zh1atm, ki1)", {{0, {"up", "skill"}}}, 20 + 30 + 30 + 80, 4},
        {"必杀: 强化戈弥和塔茵 (wi, wi1, wi2, wi3, i31)", {{0, {"superSkill"}}}, 30 + 50 + 50 + 80 + 50, 5},
        {"超必杀 (si12, which takes none, si13, si14)", {{0, {"down", "superSkill"}}}, 60 + 100, 2},
    };
    const std::vector<Move> first{
        {"空中必杀: the dragon (sj, ki2)", {{0, {"jump"}}, {8, {"superSkill"}}}, 100, 2},
        {"砍技2: the grab (wj)", {{0, {"up", "attack"}}}, 30, 1},
        {"招2: 霍坦 (su, su1, su2)", {{0, {"down", "skill"}}}, 50 + 15 + 10, 3},
        {"招3: 诺萨 (ki, kj2, zh1atm, ki1)", {{0, {"up", "skill"}}}, 20 + 30 + 30 + 80, 4},
        {"必杀: 戈弥 (i2, i3, i31)", {{0, {"superSkill"}}}, 20 + 50 + 50, 3},
        {"超必杀 (i, si, si1)", {{0, {"down", "superSkill"}}}, 80 + 50 + 50, 3},
    };
    for (const int f : {SECOND, FIRST}) {
        ASSERT_NO_FATAL_FAILURE(enterIn(f));
        SCOPED_TRACE(f == SECOND ? "second form" : "first form");
        fullGauges = true;
        plays(f == SECOND ? second : first, {70});
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

// The counter stance (down and attack) takes the plain fighter's jab or surge from its keys:
// no HP lost, the counter strike played and landed, the fighter freed after.
TEST_F(SecondFormKeysTest, TheCounterStanceTurnsARealBlowIntoItsStrike) {
    struct Blow {
        const char* key;
        int at;      // the opponent's press
        int stance;  // the stance pressed as the blow comes (the surge strikes 32 animation frames in)
    };
    for (const int f : {SECOND, FIRST}) {
        ASSERT_NO_FATAL_FAILURE(enterIn(f));
        for (const Blow b : {Blow{"attack", 2, 0}, Blow{"skill", 0, 56}}) {
            apart(30);
            const double hp = me()->hp;
            const auto use = keys({{b.stance, {"down", "attack"}}, {b.at, {b.key}, 2, true}});
            EXPECT_EQ(me()->hp, hp) << "form " << f << " against " << b.key << ": " << use.why();
            EXPECT_TRUE(use.showed("砍技12")) << use.why();
            EXPECT_EQ(use.damage, f == FIRST ? 70 : 30) << "the strike (wu, k6) " << use.why();
            EXPECT_TRUE(use.freed) << use.why();
        }
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

// Staggered by the plain fighter's jab the warcaller shows "被打" until it stands again, and
// guarding it "防御" and "防御恢复": no knock-down, jump or crouch frame runs on under them.
TEST_F(SecondFormKeysTest, AJabShowsTheStaggerAndGuardPosesAsLongAsTheEngineHoldsThem) {
    for (const int f : {SECOND, FIRST}) {
        ASSERT_NO_FATAL_FAILURE(enterIn(f));
        SCOPED_TRACE(f == SECOND ? "second form" : "first form");
        ASSERT_NO_FATAL_FAILURE(showsTheEnginesPoses());
        TearDown();
        SetUp();
    }
}

}  // namespace
