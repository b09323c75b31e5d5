// Each shipped assist called in a fight as a player calls it: the test fighter
// (the dodge fighter's armed dodge keeps it out of the state that calls an assist), against
// another test fighter, holds the assist key with a full assist gauge, and the fight's own loop enters, steps and
// hit-tests the assist. It enters 30 px behind its owner with the entrance effect of its
// record, strikes the opponent only once its super screen has closed, and leaves (with the
// same effect, unless its ending leaves without) on the frame its timeline ends on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AssistFight.h"

namespace {

struct Case {
    const char* id;
    const char* entrance;  // the effect of its record's comic type
    int hitsFrom;          // no hit lands before this frame
    int endsOn;            // the frame the call ends on
    bool exitEffect = true;     // whether it leaves with its entrance effect again
    bool gaugeFromHits = true;  // false when only its bullets hit, which credit nobody
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.id; }

const Case kCases[] = {
    {"pincerSlamAssist", "fz_velth", 21, 53},       {"pincerHoldAssist", "fz_ombrin", 21, 51},
    {"crossfireSwarmAssist", "fz_ombrin", 39, 155}, {"stoneGripAssist", "fz_velth", 39, 63},
    {"quakeSmashAssist", "fz_velth", 9, 25},        {"blinkStrikeAssist", "fz_ombrin", 71, 157},
    {"flankingStrikeAssist", "fz_velth", 65, 117},  {"behindStrikeAssist", "fz_ombrin", 25, 51},
    {"phantomFlameAssist", "fz_ombrin", 29, 67},    {"spiralRushAssist", "fz_velth", 31, 77},
    {"spiralRushSingleAssist", "fz_velth", 31, 77}, {"rushUppercutAssist", "fz_velth", 2, 104},
    {"zigzagSlashAssist", "fz_ombrin", 22, 178},    {"creepingAuraAssist", "fz_ombrin", 2, 321},
    {"piercingShotAssist", "fz_velth", 38, 73, true, false},
    {"scatterShotAssist", "fz_ombrin", 33, 63, true, false},
    {"rearVolleyAssist", "fz_velth", 89, 109},
    {"cometRamAssist", "fz_velth", 39, 57},         {"doubleChargeAssist", "fz_velth", 103, 145},
    {"chargeBlazeAssist", "fz_ombrin", 24, 81},     {"elbowChargeAssist", "fz_velth", 37, 53},
    {"grabCarryAssist", "fz_ombrin", 150, 199},     {"dashFollowUpAssist", "fz_ombrin", 31, 170, false},
    {"speedBoostStrikeAssist", "fz_ombrin", 33, 59}, {"poisonFollowAssist", "fz_ombrin", 44, 239},
    {"pillarStrikeAssist", "fz_velth", 14, 109},      {"paperDriftAssist", "fz_ombrin", 12, 49},
    {"ownerLungeAssist", "fz_velth", 4, 29},          {"damageMirrorAssist", "fz_velth", 12, 101},
};

class AssistCallTest : public testsupport::AssistFight, public testing::WithParamInterface<Case> {};

TEST_P(AssistCallTest, EntersStrikesAndLeavesOnTheFramesOfItsTimeline) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(meet(c.id, 400, 470));
    me()->qi = 0;
    const double ownerX = me()->x(), qi = me()->qi, hp = opponent()->hp;
    ASSERT_TRUE(callIn()) << "the assist key calls the assist";
    EXPECT_LT(me()->fzqi, 1) << "the call empties the assist gauge";
    EXPECT_EQ(assist->x(), ownerX - 30) << "behind its owner";
    EXPECT_EQ(effectsShown(c.entrance), 1);

    std::set<int> hitFrames;
    int lastShown = assistRoot()->currentFrame();
    double opponentHp = opponent()->hp;
    for (int i = 0; i < 3000 && inFight(); ++i) {
        lastShown = assistRoot()->currentFrame();
        frames(1);
        if (inFight() && opponent()->hp < opponentHp) hitFrames.insert(assistRoot()->currentFrame());
        opponentHp = opponent()->hp;
    }
    EXPECT_FALSE(inFight());
    EXPECT_EQ(lastShown + 1, c.endsOn) << "the call ends in the tick that moves it onto its end frame";
    EXPECT_EQ(assistRoot()->currentFrame(), 1) << "and rests on frame 1";
    EXPECT_EQ(effectsShown(c.entrance), c.exitEffect ? 2 : 1) << "the exit effect";
    ASSERT_FALSE(hitFrames.empty()) << "no hit reached the opponent";
    EXPECT_GE(*hitFrames.begin(), c.hitsFrom);
    EXPECT_LT(opponent()->hp, hp);
    if (c.gaugeFromHits)
        EXPECT_GT(me()->qi, qi) << "the owner gains super gauge from its assist's hits";
    else
        EXPECT_EQ(me()->qi, qi) << "an assist's bullets give its owner no gauge";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Shipped, AssistCallTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.id); });

}  // namespace
