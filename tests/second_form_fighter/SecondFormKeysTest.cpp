// The two-form warcaller played from player 1's keys against the standing plain fighter in
// a real fight, in both forms and both facings: its blade chains, mashed as a player mashes
// them, land each blow once at the distances players fight at; its summons and supers take
// one hit of each id they show; and a light hit shows the stagger pose for as long as the
// engine holds it.
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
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
    static const char* facing(bool right) { return right ? " facing right" : " facing left"; }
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
    struct Move {
        int form;
        const char* what;
        std::vector<Press> presses;
        double damage;
    };
    const std::vector<Move> moves{
        {SECOND, "跳砍 (tk)", {{0, {"jump"}}, {8, {"attack"}}}, 30},
        {SECOND, "空中必杀: the dragon (sj, ki2)", {{0, {"jump"}}, {8, {"superSkill"}}}, 100},
        {SECOND, "砍技2: 强化戈弥 (i2, i21, i3)", {{0, {"up", "attack"}}}, 50 + 80 + 50},
        {SECOND, "招2: 霍坦 (su, su1, su2)", {{0, {"down", "skill"}}}, 50 + 20 + 10},
        {SECOND, "招3: 强化诺萨 (sj12, ki, kj2, zh1atm, ki1)", {{0, {"up", "skill"}}}, 0 + 20 + 30 + 30 + 80},
        {SECOND, "必杀: 强化戈弥和塔茵 (wi, wi1, wi2, wi3, i31)", {{0, {"superSkill"}}}, 30 + 50 + 50 + 80 + 50},
        {SECOND, "超必杀 (si12, si13, si14)", {{0, {"down", "superSkill"}}}, 0 + 60 + 100},
        {FIRST, "空中必杀: the dragon (sj, ki2)", {{0, {"jump"}}, {8, {"superSkill"}}}, 100},
        {FIRST, "砍技2: the grab (wj)", {{0, {"up", "attack"}}}, 30},
        {FIRST, "招2: 霍坦 (su, su1, su2)", {{0, {"down", "skill"}}}, 50 + 15 + 10},
        {FIRST, "招3: 诺萨 (ki, kj2, zh1atm, ki1)", {{0, {"up", "skill"}}}, 20 + 30 + 30 + 80},
        {FIRST, "必杀: 戈弥 (i2, i3, i31)", {{0, {"superSkill"}}}, 20 + 50 + 50},
        {FIRST, "超必杀 (i, si, si1)", {{0, {"down", "superSkill"}}}, 80 + 50 + 50},
    };
    for (const int f : {SECOND, FIRST}) {
        ASSERT_NO_FATAL_FAILURE(enterIn(f));
        fullGauges = true;
        for (const Move& m : moves) {
            if (m.form != f) continue;
            for (const bool right : {true, false}) {
                apart(70, right);
                const auto use = keys(m.presses);
                EXPECT_EQ(use.damage, m.damage) << "form " << f << " " << m.what << facing(right) << ": " << use.why();
                EXPECT_TRUE(use.freed) << m.what << ": " << use.why();
            }
        }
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
            EXPECT_NE(std::ranges::find(use.labels, "砍技12"), use.labels.end()) << use.why();
            EXPECT_EQ(use.damage, f == FIRST ? 70 : 30) << "the strike (wu, k6) " << use.why();
            EXPECT_TRUE(use.freed) << use.why();
        }
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

// The engine holds "被打" for 7 animation frames on a light hit (the plain fighter's jab):
// the label runs that long, so no knock-down frame shows under a stagger.
TEST_F(SecondFormKeysTest, ALightHitShowsTheStaggerPoseAsLongAsTheEngineHoldsIt) {
    for (const int f : {SECOND, FIRST}) {
        ASSERT_NO_FATAL_FAILURE(enterIn(f));
        apart(20);
        opponent()->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("砍1"));
        ASSERT_TRUE(waitFor([&] { return label() == "被打"; }, 60)) << "form " << f;
        std::set<std::string> shown;
        int held = 0;
        for (; me()->actionState == qarn::FighterActionState::HURT_ING && held < 120; ++held) {
            shown.insert(label());
            frames(1);
        }
        EXPECT_GE(held, 14) << "form " << f << ": the stagger holds 7 animation frames at least";
        EXPECT_EQ(shown, std::set<std::string>{"被打"}) << "form " << f;
        TearDown();
        SetUp();
    }
}

}  // namespace
