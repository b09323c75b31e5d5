// The guard-crush fighter played from player 1's keys against the standing plain fighter in
// a real fight: its chains and specials pressed at their windows land every blow at 40, 70
// and 100 px between the bodies, both facings, for what their table gives; the ultimate's
// grab leads into its cut-scene; the counter stance answers the plain fighter's real blows
// without losing HP to them; a light blow on the fighter shows only its stagger pose.
#include <algorithm>
#include <string>
#include <vector>

#include "support/KeyFight.h"

namespace {

class GuardCrushKeysTest : public testsupport::KeyFight {
protected:
    static bool shows(const Use& use, const std::string& label) {
        return std::ranges::find(use.labels, label) != use.labels.end();
    }
};

TEST_F(GuardCrushKeysTest, TheChainsAndSpecialsLandEachBlowAtFightingDistance) {
    ASSERT_NO_FATAL_FAILURE(enter("guardCrushFighter"));
    fullGauges = true;
    plays({{"the chain 砍1 to 砍6 (k1 20, k2 20, k3 25, k4 20, k5 20, k6 30)", tapped({"attack"}, 22), 135, 6},
           // The contact box "sj_1" (0) catches first; the strike lands after its hit gap.
           {"招1's string u_hit, u_2, u_3 (u1 60, u2 50, u3 80)", tapped({"skill"}, 17), 190, 3},
           {"砍技1's dash and strike (sj_1 0, sj_2 45)", {{0, {"down", "attack"}}}, 45, 1},
           {"必杀's rush and last blow (bs 20 six times, bs2 80)", {{0, {"superSkill"}}}, 200, 7},
           {"空中必杀 (kbs 170)", {{0, {"jump"}}, {10, {"superSkill"}}}, 170, 1}},
          {40, 70, 100});
    noScriptErrors();
}

// A grab that lands holds the opponent into the ultimate's opening: the cut-scene follows,
// as it does when the grab misses and the lunge lands.
TEST_F(GuardCrushKeysTest, TheUltimatesGrabLeadsIntoItsCutScene) {
    ASSERT_NO_FATAL_FAILURE(enter("guardCrushFighter"));
    fullGauges = true;
    for (const double gap : {40.0, 70.0, 100.0})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys({{0, {"down", "superSkill"}}});
            const std::string where = std::to_string(gap) + (right ? " facing right: " : " facing left: ") + use.why();
            ASSERT_FALSE(use.ids.empty()) << where;
            EXPECT_EQ(use.ids.front(), "kt1") << where;
            EXPECT_TRUE(shows(use, "star")) << where;
            // kt1 20, si_1 30, the cut-scene's cbs1 50, cbs2 50 twice, cbs3 80, cbs 10 eleven times, cbs6 150.
            EXPECT_EQ(use.damage, 540) << where;
            EXPECT_TRUE(use.freed) << where;
        }
    noScriptErrors();
}

// The stance's watch sees the plain fighter start its 砍1 or its 招1 and jumps onto it at
// once: no HP lost to the blow, and the counter's cut lands.
TEST_F(GuardCrushKeysTest, TheCounterStanceSurvivesTheBlowItAnswers) {
    ASSERT_NO_FATAL_FAILURE(enter("guardCrushFighter"));
    for (const bool right : {true, false})
        for (const Press& blow : {Press{20, {"attack"}, 2, true}, Press{30, {"attack"}, 2, true}, Press{20, {"skill"}, 2, true}}) {
            apart(40, right);
            const auto use = keys({{0, {"up", "attack"}}, blow});
            const std::string what = *blow.keys.begin() + " at " + std::to_string(blow.at) + ": " + use.why();
            EXPECT_LE(use.taken, 0) << what;
            EXPECT_TRUE(shows(use, "wj_hit")) << what;
            EXPECT_EQ(use.damage, 60) << what;
            EXPECT_TRUE(use.freed) << what;
        }
    noScriptErrors();
}

// The plain fighter's 砍1 staggers the standing fighter: its clip shows "被打" for as long as
// the engine holds it, and none of the knock-down, guard, jump or walk frames after it.
TEST_F(GuardCrushKeysTest, ALightBlowShowsOnlyTheStaggerPose) {
    ASSERT_NO_FATAL_FAILURE(enter("guardCrushFighter"));
    apart(20);
    const auto use = keys({{0, {"attack"}, 2, true}});
    EXPECT_GT(use.taken, 0) << use.why();
    const auto hurt = std::ranges::find(use.labels, "被打");
    ASSERT_NE(hurt, use.labels.end()) << use.why();
    EXPECT_EQ(std::vector<std::string>(hurt, use.labels.end()), (std::vector<std::string>{"被打", "站立"})) << use.why();
    noScriptErrors();
}

// A guard, a stagger and a fall hold only their own frames while the engine holds them.
TEST_F(GuardCrushKeysTest, TheHurtPosesHoldWhileTheEngineHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(enter("guardCrushFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

// A walk tapped twice runs: the near run while the opponent stands within 350 px, the far
// run, which goes on into its running loop, beyond.
TEST_F(GuardCrushKeysTest, ADoubleTappedWalkRunsNearOrFar) {
    ASSERT_NO_FATAL_FAILURE(enter("guardCrushFighter"));
    for (const bool right : {true, false}) {
        const std::string way = right ? "right" : "left";
        apart(100, right);
        auto use = keys({{0, {way}, 1}, {5, {way}, 36}});
        EXPECT_TRUE(shows(use, "walk_run")) << use.why();
        EXPECT_FALSE(shows(use, "run")) << use.why();
        apart(400, right);
        use = keys({{0, {way}, 1}, {5, {way}, 36}});
        EXPECT_TRUE(shows(use, "run")) << use.why();
        EXPECT_TRUE(shows(use, "run_walk")) << use.why();
    }
    noScriptErrors();
}

}  // namespace
