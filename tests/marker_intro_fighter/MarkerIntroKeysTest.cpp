// The marker-intro fighter played from player 1's keys against the standing plain fighter in
// a real fight, in both registrations (start frames 1 and 2): each move started from its
// keys lands at 40, 70 and 100 px between the bodies, both facings, once for each id its
// table names, and frees the fighter; the ultimate's three blows all land whatever its
// first blow's push; the skill key pressed on through the rapid chain runs all thirteen
// steps into the "招1ex" finisher and frees the fighter.
#include <algorithm>
#include <string>
#include <vector>

#include "support/KeyFight.h"

namespace {

class MarkerIntroKeysTest : public testsupport::KeyFight, public testing::WithParamInterface<bool> {
protected:
    void enterEither() {
        ASSERT_NO_FATAL_FAILURE(enter(GetParam() ? "markerIntroFighterB" : "markerIntroFighter", "plainFighter",
                                      {{"markerIntroFighterB", "assets/fighter/markerIntroFighter.movie", 2}}));
    }
};

TEST_P(MarkerIntroKeysTest, EachMoveLandsOnceAnIdAtFightingDistance) {
    ASSERT_NO_FATAL_FAILURE(enterEither());
    fullGauges = true;
    plays({{"the chain 砍1 to 砍7 (k1, k2, k3 30, k4 40, the grab k7 0, k61 0, k62 50)", tapped({"attack"}, 40), 180, 5},
           {"砍技1's cut (kj1 15)", {{0, {"down", "attack"}}}, 15, 1},
           {"砍技2 and its wave (kj2 25, k5 40)", {{0, {"up", "attack"}}}, 65, 2},
           {"招1's projectile (zh1 130)", {{0, {"skill"}}}, 130, 1},
           {"招2's three lunges (zh21 75, zh22 75, zh23 90)", {{0, {"down", "skill"}}}, 240, 3},
           {"招3's rush (zh31 50, zh32 50)", {{0, {"up", "skill"}}}, 100, 2},
           {"必杀 (bs1 20, bs2 150)", {{0, {"superSkill"}}}, 170, 2},
           {"上必杀 into its flurry (sbs 100, sbs1 to sbs10 20, sbs11 100)", {{0, {"up", "superSkill"}}}, 400, 12},
           {"超必杀 (cbs1 20, cbs2 20, cbs3 100)", {{0, {"down", "superSkill"}}}, 140, 3},
           {"空中必杀 (kbs1 50, kbs2 50)", {{0, {"jump"}}, {10, {"superSkill"}}}, 100, 2}},
          {40, 70, 100});
    plays({{"跳砍 (tk 30)", {{0, {"jump"}}, {10, {"attack"}}}, 30, 1}}, {40, 70});
    // The dive's kick missed at 100 px, and 原力1's kick after 砍技2's wave had pushed the
    // opponent off.
    // 原力1 pressed as 砍技2's window opens it on the attack slot.
    const std::vector<Press> intoItsWindow{{0, {"up", "attack"}},
                                           {0, {"attack"}, 2, false, [this] { return action().attack == "原力1"; }}};
    plays({{"跳招's dive and landing (tz1 20, tz2 40)", {{0, {"jump"}}, {10, {"skill"}}}, 60, 2},
           {"砍技2 and its wave into 原力1 (kj2 25, k5 40, kz1 15, kz2 15)", intoItsWindow, 95, 4,
            {"kj2", "k5", "kz1", "kz2"}}},
          {40, 70, 100});
    plays({{"摔1 (sh1 0, sh11 50)", {{0, {"forward", "attack"}}}, 50, 1},
           {"摔2's grab into 招1 (sh2 0, zh1 130)", {{0, {"forward", "skill"}}}, 130, 1}},
          {0});
    noScriptErrors();
}

// Each step opens the next step's label: pressed on, the chain goes through the steps the
// labels begin, the thirteenth into "招1ex" (ex1 50, ex2 100); the sixth and eleventh steps,
// which open the label of the step before them, are passed over.
TEST_P(MarkerIntroKeysTest, TheRapidChainRunsToItsFinisher) {
    ASSERT_NO_FATAL_FAILURE(enterEither());
    for (const double gap : {40.0, 100.0})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys(tapped({"skill"}, 40), 900);
            const std::string where = std::to_string(gap) + (right ? " facing right: " : " facing left: ") + use.why();
            const std::vector<std::string> steps{"招1",   "招12",  "招13",  "招14",  "招15",  "招16", "招18",
                                                 "招19", "招111", "招112", "招114", "招115", "招116"};
            EXPECT_NE(std::search(use.labels.begin(), use.labels.end(), steps.begin(), steps.end()), use.labels.end()) << where;
            EXPECT_EQ(use.ids, (std::vector<std::string>{"ex1", "ex2"})) << where;
            EXPECT_TRUE(use.freed) << where;
        }
    noScriptErrors();
}

// "防御" had three frames: a guarded jab showed the guard's recovery under its hold.
TEST_P(MarkerIntroKeysTest, TheHurtAndGuardPosesHoldAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enterEither());
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(StartFrame, MarkerIntroKeysTest, testing::Bool());

}  // namespace
