// The hero stand fighter played from player 1's keys in a real fight against the plain
// fighter: the counter ultimate taken against the opponent's own blow holds it, rushes it
// and takes its HP without losing any to the countered blow; the blows land at fighting
// distance and take their table's power once a blow (the stand's barrages strike on as its
// Part gives), the chain pressed at its windows lands every blow, and the hurt poses hold as
// long as the engine shows them.
#include <algorithm>

#include "support/KeyFight.h"

namespace {

class StandHeroKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
    }
    // A move that calls the stand acts on a fresh one: the last has left.
    void standGone() { ASSERT_TRUE(waitFor([&] { return !rt::getIfSet(*root(), "SP").toBool(); }, 300)); }
};

// The opponent's 砍1 or 招1 reaches the stance: the hold freezes the opponent, but not on a
// frame whose box strikes on (that box struck the hero again at every end of the hit gap,
// 1000 -> 740, and knocked it out of "cbs"); the rush lands and its HP is taken at its end.
TEST_F(StandHeroKeysTest, TheCounterUltimateSurvivesTheBlowItCounters) {
    ASSERT_NO_FATAL_FAILURE(enter("standHeroFighter"));
    fullGauges = true;
    for (const auto& use : countersRealBlows({"down", "superSkill"}, "cbs1")) {
        EXPECT_GT(use.damage, 300) << use.why();
        EXPECT_TRUE(use.freed) << use.why();
    }
    noScriptErrors();
}

// A move that calls the stand acts on a fresh one: each use rests until the last has left.
TEST_F(StandHeroKeysTest, EachBlowTakesItsTablesPowerOnce) {
    ASSERT_NO_FATAL_FAILURE(enter("standHeroFighter"));
    fullGauges = true;
    constexpr int standLeaves = 300;
    // The rush's window on its owner's attack: k5 sends the rushing stand to its heavy strike.
    auto heavy = tapped({"attack"}, 25, 4, 100);
    heavy.insert(heavy.begin(), Press{0, {"down", "attack"}});
    plays({{"跳砍 tk", {{0, {"jump"}}, {8, {"attack"}}}, 50, 1},
           {"砍技2: the stand's kj2", {{0, {"up", "attack"}}}, 110, 1},
           // Met at once, the dash special's follow-up sends the stand on to its own.
           {"招2: the stand's zh2", {{0, {"down", "skill"}}}, 90, 1},
           {"砍技1: the stand's rush of 14 kj1, then k5: its tz2", heavy, 14 * 15 + 50, 15},
           // A blow on each odd frame of the barrage, each landing once.
           {"必杀: the stand's bs, its barrage of 27 bs2 and its bs3", {{0, {"superSkill"}}}, 60 + 27 * 5 + 100, 29}},
          {40}, standLeaves);
    plays({{"摔1 sh1, the stand's sh12", {{0, {"forward", "attack"}}}, 0 + 50, 1},
           {"摔2 sh1, the stand's sh2", {{0, {"forward", "skill"}}}, 0 + 150, 1}},
          {0}, standLeaves);
    // 砍1 k1, 砍2 k2, k2 k3, 砍3's stand k32, 砍4's stand k4 and sh12.
    plays({{"砍1 to 砍4", tapped({"attack"}, 50), 20 + 30 + 60 + 60 + 60 + 50, 6}}, {0, 40, 70}, standLeaves);
    // The super rush's opening blow strikes once before its barrage.
    standGone();
    apart(40);
    const auto rush = keys({{0, {"superSkill"}}});
    EXPECT_EQ(std::ranges::count(rush.ids, "bs"), 1) << rush.why();
    noScriptErrors();
}

// The guard, stagger and fall labels span the frames the engine plays them for; struck by
// the plain fighter from player 2's keys, it shows its stagger alone, its knock-down labels
// in order and its guard.
TEST_F(StandHeroKeysTest, ItHoldsTheEnginesPoses) {
    ASSERT_NO_FATAL_FAILURE(enter("standHeroFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
