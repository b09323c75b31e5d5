// The strikes that choose their ending by whether their first attack connected, called in
// a fight: the grab rides its catch for the whole carry or skips it, and the dash follows
// up a hurting second cut with a dive or takes the plain ending; both dash endings leave
// without the exit effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "AssistFight.h"

namespace {

class BranchingAssistTest : public testsupport::AssistFight {
protected:
    void TearDown() override {
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {});
        AssistFight::TearDown();
    }
    static std::string text(const std::vector<int>& shown) {
        std::string s;
        for (int f : shown) s += std::to_string(f) + " ";
        return s;
    }
};

TEST_F(BranchingAssistTest, TheCaughtGrabRidesItsTargetThroughTheCarry) {
    ASSERT_NO_FATAL_FAILURE(meet("grabCarryAssist", 400, 470));
    const double hp = opponent()->hp;
    ASSERT_TRUE(callIn());
    // Each carry frame puts the rider on its target; between two frames both drift on
    // their own speeds, the rider by less than its run-up's 15 px a frame.
    int carried = 0;
    double drift = 0, carryFrom = 0, carryTo = 0;
    const auto shown = playCall([&] {
        const int f = assistRoot()->currentFrame();
        if (f < 150 || f > 186) return;
        if (!carried++) carryFrom = opponent()->x();
        carryTo = opponent()->x();
        drift = std::max({drift, std::abs(assist->x() - opponent()->x()), std::abs(assist->y() - opponent()->y())});
        EXPECT_EQ(assist->direct(), -1) << "on frame " << f;
    });
    const auto [from, to] = firstJump(shown);
    EXPECT_GE(from, 60) << text(shown);
    EXPECT_LE(from, 85) << "the catch on the reach opens the carry";
    EXPECT_EQ(to, 150);
    EXPECT_GT(carried, 37) << "every carry frame is shown";
    EXPECT_GT(std::abs(carryTo - carryFrom), 30) << "the blows of the carry push the target";
    EXPECT_LT(drift, 15) << "and the rider stays on it";
    EXPECT_LT(opponent()->hp, hp);
    EXPECT_EQ(shown[shown.size() - 2] + 1, 199) << "the closing frames follow the carry";
    noScriptErrors();
}

TEST_F(BranchingAssistTest, TheMissedGrabSkipsTheCarry) {
    ASSERT_NO_FATAL_FAILURE(meet("grabCarryAssist", 150, 750));
    const double hp = opponent()->hp;
    ASSERT_TRUE(callIn());
    const auto shown = playCall();
    EXPECT_EQ(firstJump(shown), std::make_pair(148, 187)) << "frame 149 jumps to the closing frames";
    EXPECT_FALSE(showed(shown, 150, 186));
    EXPECT_EQ(opponent()->hp, hp);
    EXPECT_EQ(shown[shown.size() - 2] + 1, 199);
}

TEST_F(BranchingAssistTest, TheGrabsTriggerStaysArmedIntoALaterCall) {
    // Close enough for the catch to reach before the run-up: the first call catches on
    // frame 61's test of the hit, the later one as soon as the catch touches.
    ASSERT_NO_FATAL_FAILURE(meet("grabCarryAssist", 400, 430));
    std::vector<std::pair<int, int>> jumps;
    for (int call = 1; call <= 2; ++call) {
        me()->x(400);
        opponent()->x(430);
        ASSERT_TRUE(callIn()) << "call " << call;
        jumps.push_back(firstJump(playCall()));
        frames(120);
    }
    EXPECT_EQ(jumps[0].first, 60) << "first call: jumps on frame 61";
    EXPECT_LT(jumps[1].first, 60) << "later call: the armed trigger jumps before frame 61";
    EXPECT_GE(jumps[1].first, 51);
    EXPECT_EQ(jumps[1].second, 150);
}

TEST_F(BranchingAssistTest, TheDashFollowsUpAHurtingSecondCut) {
    ASSERT_NO_FATAL_FAILURE(meet("dashFollowUpAssist", 400, 470));
    ASSERT_TRUE(callIn());
    const auto shown = playCall();
    const auto [from, to] = firstJump(shown);
    EXPECT_EQ(from, 49) << text(shown);
    EXPECT_EQ(to, 92) << "frame 50 decides for the follow-up";
    EXPECT_EQ(shown[shown.size() - 2] + 1, 170);
    EXPECT_EQ(effectsShown("fz_ombrin"), 1) << "no exit effect";
    noScriptErrors();
}

TEST_F(BranchingAssistTest, TheDashTakesThePlainEndingWhenTheCutIsGuarded) {
    ASSERT_NO_FATAL_FAILURE(meet("dashFollowUpAssist", 400, 470));
    auto guard = std::make_shared<testsupport::HeldKeys>();
    guard->held = {"down"};
    qarn::GameInputer::setInput(qarn::GameInputType::P2, {guard});
    auto rival = rt::make<qarn::FighterKeyCtrl>();
    rival->inputType = qarn::GameInputType::P2;
    opponent()->setActionCtrl(rival);
    frames(2);
    const double hp = opponent()->hp;
    ASSERT_TRUE(callIn());
    const auto shown = playCall();
    EXPECT_EQ(firstJump(shown), std::make_pair(59, 65)) << "frame 60 jumps to the plain ending: " << text(shown);
    EXPECT_FALSE(showed(shown, 92, 170)) << "no follow-up";
    EXPECT_EQ(shown[shown.size() - 2] + 1, 91);
    EXPECT_EQ(effectsShown("fz_ombrin"), 1) << "no exit effect";
    EXPECT_LE(opponent()->hp, hp);
}

}  // namespace
