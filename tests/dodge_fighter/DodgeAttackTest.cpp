// The dodge fighter's attacks through the engine: each played from its label to its return
// to neutral with a given stock, for what it spends (an empty-handed rising bone picks a
// bone up instead of throwing one, a super given up for want of bones picks one up with its
// refund), which attack clips it hands to the fight, the super
// gauge it gives and whether it gives up through "结束"; and the climb of the rising bone,
// which follows the speed of the last movement.
#include <set>

#include "DodgeFight.h"

namespace dodgetest {
namespace {

struct AttackCase {
    const char* name;
    const char* label;
    double bones;
    double bonesAfter;
    bool givesUp;
    const char* clip;  // the attack clip counted
    int clips;
    double qi;    // super gauge the move gives itself,
    int qiFrame;  // read on this frame (before the training's refill and the hits' gain); 0: unread
};

class DodgeAttackTest : public DodgeFight, public testing::WithParamInterface<AttackCase> {};

TEST_P(DodgeAttackTest, SpendsGivesUpAndPlacesAsItsTableSays) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    field("gutou", c.bones);
    me()->qi = 0;
    std::set<int> shown;
    double qi = -1;
    machine().gotoAndPlay(rt::Value(c.label));
    frames(1);
    ASSERT_TRUE(waitFor([&] {
        shown.insert(frame());
        if (frame() == c.qiFrame && qi < 0) qi = me()->qi;
        return frame() == 1 || frame() == 10;
    }, 3000)) << "the move ends in neutral";
    EXPECT_EQ(field("gutou"), c.bonesAfter);
    EXPECT_EQ(shown.contains(77), c.givesUp) << "the give-up plays 结束";
    EXPECT_EQ(attackersNamed(c.clip), c.clips);
    if (c.qiFrame) EXPECT_NEAR(qi, c.qi, 1e-9);
}

const AttackCase kCases[] = {
    {"RisingBoneWithNoBonePicksOneUpInstead", "砍1", 0, 1, false, "gtgt1", 0, 0, 0},
    {"RisingBoneSpendsOne", "砍1", 1, 0, false, "gtgt1", 1, 0, 0},
    {"NearClipSpendsTwo", "跳砍", 2, 0, false, "rvp", 1, 0, 0},
    {"BoneRushSpendsOne", "砍技1", 3, 2, false, "gtgt1", 1, 0, 0},
    {"BonesAtTheOpponentWithOneGiveUpBeforeAnyClip", "招1", 1, 1, true, "gtd", 0, 0, 0},
    {"BonesAtTheOpponentWithTwoSpendBoth", "招1", 2, 0, false, "gtd", 1, 0, 0},
    {"PlacedClipWithOnePlaysToItsEndWithoutTheClip", "招2", 1, 1, false, "rvps", 0, 0, 0},
    {"PlacedClipSpendsTwo", "招2", 3, 1, false, "rvps", 1, 0, 0},
    {"NearClipRushSpendsTwo", "砍技2", 2, 0, false, "rvp", 1, 0, 0},
    {"DownwardFlingWithOneGivesUp", "摔1", 1, 1, true, "xin", 0, 0, 0},
    {"DownwardFlingSpendsTwo", "摔1", 2, 0, false, "xin", 1, 0, 0},
    {"UpwardFlingWithThreeGivesUp", "摔2", 3, 3, true, "xin", 0, 0, 0},
    {"UpwardFlingSpendsFour", "摔2", 5, 1, false, "xin", 1, 0, 0},
    {"FreePlacedClipCostsNothingAndGives100", "招3", 0, 0, false, "rvps", 1, 100, 293},
    {"FlingBarrageFlingsTenTimesForNothing", "跳招", 0, 0, false, "xin", 10, 100, 323},
    {"BigBoneSuperWithFiveGivesUpWith135", "必杀", 5, 6, true, "gtgt1", 0, 135, 78},
    {"BigBoneSuperSpendsSix", "必杀", 6, 0, false, "gtgt1", 5, 35, 395},
    {"UltimateWithSixGivesUpWith300", "超必杀", 6, 7, true, "rvps", 0, 300, 78},
};

INSTANTIATE_TEST_SUITE_P(Moves, DodgeAttackTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AttackCase>& i) { return std::string(i.param.name); });

// The rising bone's climb scales with the speed the last movement left: 15 after a dash,
// 5 after a walk.
TEST_F(DodgeFight, TheRisingBoneRisesFasterAfterADashThanAfterAWalk) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto rise = [this] {
        const double floor = me()->y();
        double top = floor;
        press({"attack"});
        waitFor([&] {
            top = std::min(top, me()->y());
            return frame() == 1 || frame() == 10;
        });
        return floor - top;
    };
    hold({"right"});
    ASSERT_TRUE(until(21));
    release();
    ASSERT_TRUE(until(1));
    const double afterWalk = rise();
    press({"dash"});
    ASSERT_TRUE(until(10, 600));
    const double afterDash = rise();
    EXPECT_GT(afterWalk, 0);
    EXPECT_GT(afterDash, 2 * afterWalk);
}

}  // namespace
}  // namespace dodgetest
