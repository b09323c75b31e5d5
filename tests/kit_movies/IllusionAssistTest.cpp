// The illusion dancer called in a fight: a touch sets the illusion on the target and fades
// the caller out and back in, neutral leaving it unseen; a dance that touches nobody
// takes the failure branch and never touches the caller's alpha.
#include <gtest/gtest.h>

#include <map>

#include "AssistFight.h"

namespace {

class IllusionAssistTest : public testsupport::AssistFight {
protected:
    double alpha() const { return me()->mc()->alpha; }
};

TEST_F(IllusionAssistTest, ATouchSetsTheIllusionAndTheCallerFadesOutAndBackIn) {
    ASSERT_NO_FATAL_FAILURE(meet("illusionAssist", 400, 470));
    ASSERT_TRUE(callIn());
    std::map<int, double> seen;
    const auto shown = playCall([&] {
        const int f = assistRoot()->currentFrame();
        seen[f] = alpha();
        if (f == 120) machine().idle();  // neutral shows the display but leaves its alpha
    });
    EXPECT_EQ(firstJump(shown).second, 50) << "the touch jumps to \"Illusion_success\"";
    EXPECT_EQ(attackersNamed("Illusion_mc"), 1);
    EXPECT_NEAR(seen[70], 0.9, 1e-9);
    EXPECT_NEAR(seen[75], 0.4, 1e-9);
    EXPECT_NEAR(seen[79], 0, 1e-9);
    EXPECT_NEAR(seen[150], 0, 1e-9) << "still unseen after the return to neutral";
    EXPECT_NEAR(seen[187], 1, 1e-9);
    EXPECT_FALSE(showed(shown, 189, 195)) << "frame 188 goes to \"end\", past the failure frames";
    EXPECT_EQ(shown.back(), 199) << "it leaves by removeSelf on frame 199";
    noScriptErrors();
}

TEST_F(IllusionAssistTest, WithoutATouchTheFailureBranchLeavesTheCallerSeen) {
    ASSERT_NO_FATAL_FAILURE(meet("illusionAssist", 150, 750));
    ASSERT_TRUE(callIn());
    double lowest = 1;
    const auto shown = playCall([&] { lowest = std::min(lowest, alpha()); });
    EXPECT_EQ(firstJump(shown), std::make_pair(48, 51)) << "frame 49 goes to \"Illusion_failure\"";
    EXPECT_TRUE(showed(shown, 189, 195)) << "frame 69 goes to \"failure\"";
    EXPECT_FALSE(showed(shown, 70, 188));
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(attackersNamed("Illusion_mc"), 0);
    EXPECT_EQ(shown.back(), 199);
}

}  // namespace
