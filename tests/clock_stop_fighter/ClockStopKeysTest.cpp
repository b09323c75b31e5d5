// The clock-stop fighter played from player 1's keys in a real fight against the standing
// plain fighter: the time stop deals the hurts taken while it holds, not again the blow
// that led into it, and the cleave's second cut lands where its first one sent the
// opponent.
#include "support/KeyFight.h"

namespace {

class ClockStopKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        fullGauges = true;
        if (!HasFatalFailure()) ASSERT_NO_FATAL_FAILURE(enter("clockStopFighter"));
    }
};

// The charge's z23 still hurt the opponent as "招22" started the stop, whose sum took its
// 200 again at the release (420 for 220); the super's sb1, box and direct blow, once more
// (90 for 60). The opponent stays held in the stop's state afterwards, as the stop leaves it.
TEST_F(ClockStopKeysTest, TheStopDealsNoBlowTwice) {
    const std::vector<Press> charged{{0, {"down", "skill"}},
                                     {0, {"down", "skill"}, 2, false, [this] { return action().zhao2 == "招22"; }}};
    for (const double gap : {40.0, 70.0})
        for (const bool right : {true, false}) {
            const std::string where = std::to_string(gap) + (right ? " facing right: " : " facing left: ");
            apart(gap, right);
            const auto stop = keys(charged, 600);
            EXPECT_TRUE(stop.showed("招22")) << where << stop.why();
            EXPECT_EQ(stop.damage, 20 + 200) << where << stop.why();
            apart(gap, right);
            const auto super = keys({{0, {"superSkill"}}}, 600);
            EXPECT_EQ(super.damage, 30 + 30) << where << super.why();
        }
    noScriptErrors();
}

// kj25 missed at 100 px once kj24 had pushed the opponent off.
TEST_F(ClockStopKeysTest, TheCleavesTwoCutsLandAtFightingDistance) {
    plays({{"砍技2's cleave (kj24 70, kj25 70)", {{0, {"up", "attack"}}}, 140, 2, {"kj24", "kj25"}}}, {40, 70, 100});
    noScriptErrors();
}

}  // namespace
