// The rival stand fighter played from player 1's keys in a real fight against the standing
// plain fighter: the third special and the up-super stop time, as their clip "TIMEHALTED"
// raises the root's `timeHalted` while it holds the opponent, and inside the stop the dash
// runs; the blows land at fighting distance and take their table's power once a blow (the
// stand's rush, super-rush barrage and diving strike strike on as its Part gives), the chain
// pressed at its windows lands every blow, and the hurt poses hold as long as the engine shows
// them.
#include <algorithm>

#include "support/KeyFight.h"

namespace {

class StandRivalKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
    }
    bool halted() const { return rt::getIfSet(*root(), "timeHalted").toBool(); }
    // A move that calls the stand acts on a fresh one: the last has left.
    void standGone() { ASSERT_TRUE(waitFor([&] { return !rt::getIfSet(*root(), "SP").toBool(); }, 300)); }
};

TEST_F(StandRivalKeysTest, TheThirdSpecialAndTheUpSuperStopTime) {
    ASSERT_NO_FATAL_FAILURE(enter("standRivalFighter"));
    struct Case {
        const char* move;
        std::set<std::string> keys;
        double qiAfter;  // of 100: 招3 costs nothing and gives 5, 上必杀 costs 100
    };
    for (const auto& c : std::vector<Case>{{"招3", {"up", "skill"}, 105}, {"上必杀", {"up", "superSkill"}, 0}}) {
        apart(70);
        me()->qi = 100;
        hold(c.keys);
        frames(2);
        release();
        ASSERT_TRUE(waitFor([&] { return halted(); }, 400)) << c.move << " never stopped time, at " << label();
        EXPECT_EQ(me()->qi, c.qiAfter) << c.move;
        frames(4);
        const int held = opponentClip()->currentFrame();
        frames(30);
        EXPECT_EQ(opponentClip()->currentFrame(), held) << c.move << ": the opponent is held on its frame";
        EXPECT_EQ(opponent()->actionState, 13) << c.move;
        // Inside its own stop the dash runs.
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 200));
        const auto dash = keys({{0, {"dash"}}}, 60);
        EXPECT_NE(std::ranges::find(dash.labels, "瞬步2"), dash.labels.end()) << c.move << ": " << dash.why();
        ASSERT_TRUE(waitFor([&] { return !halted(); }, 600)) << c.move << ": the stop never ends";
        EXPECT_TRUE(waitFor([&] { return opponentStands(); }, 120)) << c.move << ": the opponent is let go";
    }
    noScriptErrors();
}

// Knives thrown inside its own stop hang where they were thrown, the one at the opponent's
// body touching it to no effect, and fly once the stop ends: the knife IV_30 strikes its zh1.
TEST_F(StandRivalKeysTest, KnivesThrownInsideItsOwnStopHangAndFlyAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(enter("standRivalFighter"));
    apart(20);
    press({"up", "skill"});
    ASSERT_TRUE(waitFor([&] { return halted(); }, 400));
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 200));
    const double hp = opponent()->hp;
    press({"skill"});
    frames(60);
    EXPECT_EQ(opponent()->hp, hp) << "the knives hang";
    ASSERT_TRUE(waitFor([&] { return !halted(); }, 600));
    ASSERT_TRUE(waitFor([&] { return opponent()->hp < hp; }, 120)) << "the knives never flew";
    EXPECT_EQ(hp - opponent()->hp, 30);
    noScriptErrors();
}

// A move that calls the stand acts on a fresh one: each use rests until the last has left.
TEST_F(StandRivalKeysTest, EachBlowTakesItsTablesPowerOnce) {
    ASSERT_NO_FATAL_FAILURE(enter("standRivalFighter"));
    fullGauges = true;
    constexpr int standLeaves = 300;
    plays({{"跳砍 tk", {{0, {"jump"}}, {8, {"attack"}}}, 30, 1},
           {"砍技2: the stand's kj2, kj22 tz2", {{0, {"up", "attack"}}}, 90 + 50, 2},
           {"招2: the stand's zh2, zh22", {{0, {"down", "skill"}}}, 50 + 70, 2}},
          {40}, standLeaves);
    // The dash strike's fist lands before its checker turns the dash into its follow-up (at
    // 100 px the checker met the body first and kj2 never struck).
    plays({{"砍技2 from 100 px: kj2, kj22's tz2", {{0, {"up", "attack"}}}, 90 + 50, 2}}, {100}, standLeaves);
    // 砍5 from 招1's window reaches an opponent the knife has pushed off.
    plays({{"招1 then 砍5: zh1, k5", {{0, {"skill"}}, {20, {"attack"}}, {24, {"attack"}}, {28, {"attack"}}}, 30 + 50, 2}},
          {100});
    plays({{"摔1 sh1, three sh12, sh13", {{0, {"forward", "attack"}}}, 0 + 3 * 30 + 30, 4},
           {"摔2 sh1, the stand's sh2", {{0, {"forward", "skill"}}}, 0 + 50, 1}},
          {0}, standLeaves);
    plays({{"砍1 to 砍5", tapped({"attack"}, 40), 30 + 20 + 20 + 40 + 40 + 50, 6}}, {0, 40, 70}, standLeaves);
    // The knife flies 40 px a tick: its blade meets the body before its checker at any gap
    // (at 70 and 110 px the checker met it first and the knife struck nothing).
    plays({{"招1: the knife IV_30's zh1", {{0, {"skill"}}}, 30, 1}}, {40, 70, 100, 110});
    // The super rush's opening blow strikes once before its barrage, from 100 px too.
    for (const double gap : {40, 100}) {
        standGone();
        apart(gap);
        const auto rush = keys({{0, {"superSkill"}}});
        EXPECT_EQ(std::ranges::count(rush.ids, "bs"), 1) << gap << ": " << rush.why();
    }
    noScriptErrors();
}

// The throw's stand plays its last move to its end and leaves: the next move calls a stand
// again (the stand was taken out on its last frame before it left, `SP` stayed up, and no
// move of the fight called a stand after the first back throw).
TEST_F(StandRivalKeysTest, AfterTheBackThrowsStandTheNextMoveCallsAStandAgain) {
    ASSERT_NO_FATAL_FAILURE(enter("standRivalFighter"));
    apart(0);
    keys({{0, {"right", "skill"}}});
    ASSERT_NO_FATAL_FAILURE(standGone());
    apart(40);
    const auto use = keys({{0, {"up", "attack"}}});
    EXPECT_EQ(use.damage, 90 + 50) << "砍技2's stand: " << use.why();
    noScriptErrors();
}

// The guard, stagger and fall labels span the frames the engine plays them for; struck by
// the plain fighter from player 2's keys, it shows its stagger alone, its knock-down labels
// in order and its guard.
TEST_F(StandRivalKeysTest, ItHoldsTheEnginesPoses) {
    ASSERT_NO_FATAL_FAILURE(enter("standRivalFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
