// The blood-drain fighter played from player 1's keys in a real fight against the standing
// plain fighter: its blows land at fighting distance and take their table's power once a
// blow, the chain pressed at its windows lands every blow and opens the catch follow-up of
// its fourth blow, the throws and the drain deal their blows, a drain broken off lifts its
// super screen, and the guard, stagger and fall labels span the frames the engine plays them
// for, the plain fighter's blows showing the hurt poses in order.
#include <algorithm>

#include "fighter/FighterActionState.h"
#include "fighter/models/FighterHitModel.h"
#include "support/KeyFight.h"

namespace {

using State = qarn::FighterActionState;

class BloodDrainKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        fullGauges = true;
    }
    std::vector<Press> chain() {
        return {{0, {"attack"}}, onWindow("砍1", 141), onWindow("砍2", 161), onWindow("砍3", 189), onWindow("砍4", 219)};
    }
};

TEST_F(BloodDrainKeysTest, EachBlowTakesItsTablesPowerOnce) {
    ASSERT_NO_FATAL_FAILURE(enter("bloodDrainFighter"));
    plays({{"砍1 k1", {{0, {"attack"}}}, 30, 1},
           {"跳砍 tk", {{0, {"jump"}}, {8, {"attack"}}}, 30, 1},
           {"砍技1 kj1, 砍技12 kj12 kj122", {{0, {"down", "attack"}}}, 10 + 50 + 100, 3},
           {"招1 vantoreda", {{0, {"skill"}}}, 1, 1},
           {"空中必杀: two stands' sbs", {{0, {"jump"}}, {8, {"superSkill"}}}, 250 + 250, 2},
           // The rush: its blows land frame by frame under LD, one box frame each.
           {"必杀 bs (1.6 takes 1), bs2 lianda and 18 zh2_timeHalted", {{0, {"superSkill"}}}, 1 + 10 + 18 * 10, 20}},
          {40});
    plays({{"砍1 to 砍5 at their windows", chain(), 30 + 20 + 20 + 40 + 40 + 50, 6}}, {0, 40, 70});
    noScriptErrors();
}

// 219 tests whether the opponent's hurt still comes from the third blow: the fourth blow
// strikes after that test, so pressed at its windows the chain can go on to "kj1".
TEST_F(BloodDrainKeysTest, TheFourthChainBlowsCatchFollowUpOpensInTheChain) {
    ASSERT_NO_FATAL_FAILURE(enter("bloodDrainFighter"));
    for (const bool right : {true, false}) {
        apart(40, right);
        auto presses = chain();
        presses.back() = onWindow("砍4", 219, {"down", "attack"});
        const auto use = keys(presses, 2400);
        EXPECT_NE(std::ranges::find(use.labels, "kj1"), use.labels.end()) << use.why();
        EXPECT_NE(std::ranges::find(use.ids, "kj1"), use.ids.end()) << use.why();
        EXPECT_TRUE(use.freed) << use.why();
    }
    noScriptErrors();
}

// The throw's blow after its catch; the drain grab's catch, and the drain's blow as its
// screen lifts. Once blood is drained the grab heals instead (对英雄).
TEST_F(BloodDrainKeysTest, TheThrowAndTheDrainDealTheirBlows) {
    ASSERT_NO_FATAL_FAILURE(enter("bloodDrainFighter"));
    apart(0);
    auto use = keys({{0, {"right", "attack"}}});
    EXPECT_EQ(use.damage, 50) << "摔1 sh1, sh12: " << use.why();
    apart(0);
    use = keys({{0, {"right", "skill"}}}, 2400);
    EXPECT_NE(std::ranges::find(use.labels, "吸血"), use.labels.end()) << use.why();
    EXPECT_EQ(use.damage, 150) << "摔2 sh2, 吸血 sh22: " << use.why();
    EXPECT_TRUE(use.freed) << use.why();
    apart(0);
    use = keys({{0, {"right", "skill"}}}, 2400);
    EXPECT_NE(std::ranges::find(use.labels, "对英雄"), use.labels.end()) << use.why();
    noScriptErrors();
}

// Once blood is drained the third special stops time for ten seconds and arms the
// ultimate "cbs": its drop strikes from above the opponent, the held opponent takes the
// barrage and the last blow, and the move's closing jump-start plays on to neutral (it ran
// into the walk and looped there for good).
TEST_F(BloodDrainKeysTest, TheTenSecondStopsUltimateLandsAndEndsInNeutral) {
    ASSERT_NO_FATAL_FAILURE(enter("bloodDrainFighter"));
    apart(0);
    keys({{0, {"right", "skill"}}}, 2400);
    ASSERT_TRUE(rt::getIfSet(*root(), "xidaole").toBool()) << "the drain did not drain";
    apart(40);
    keys({{0, {"up", "skill"}}}, 600);
    ASSERT_TRUE(rt::getIfSet(*root(), "timeHalted").toBool()) << "招3 starts the stop";
    const auto use = keys({{0, {"down", "superSkill"}}}, 2400);
    ASSERT_NE(std::ranges::find(use.labels, "cbs"), use.labels.end()) << use.why();
    EXPECT_NE(std::ranges::find(use.ids, "cbs"), use.ids.end()) << use.why();
    EXPECT_NE(std::ranges::find(use.ids, "cbs3"), use.ids.end()) << use.why();
    EXPECT_TRUE(waitFor([&] { return neutral(); }, 300)) << "still in " << label();
    noScriptErrors();
}

TEST_F(BloodDrainKeysTest, ADrainBrokenOffLiftsItsSuperScreen) {
    ASSERT_NO_FATAL_FAILURE(enter("bloodDrainFighter"));
    apart(0);
    keys({{0, {"right", "skill"}}}, 1);
    ASSERT_TRUE(waitFor([&] { return superScreenOpen(); }, 120)) << "at " << label();
    ASSERT_EQ(label(), "吸血");
    // A hit that reaches the fighter in the drain, as a throw traded with it does.
    machine().beHit(opponent()->getCtrler()->hitModel->getHitVO("k1"), std::nullopt);
    ASSERT_NE(label(), "吸血");
    EXPECT_TRUE(waitFor([&] { return !superScreenOpen() && !ctrl()->isPause(); }, 4)) << "the drain's screen stays open";
    noScriptErrors();
}

// The guard, stagger and fall labels span the frames the engine plays them for; struck by
// the plain fighter from player 2's keys, it shows its stagger alone, its knock-down labels
// in order and its guard.
TEST_F(BloodDrainKeysTest, ItHoldsTheEnginesPoses) {
    ASSERT_NO_FATAL_FAILURE(enter("bloodDrainFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
