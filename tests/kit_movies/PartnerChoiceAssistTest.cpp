// The partner chosen by direction, called in a fight by the gate fixture fighter (whose root
// carries IS_GATE_FIGHTER): the direction the caller's side last held before the sixteenth
// frame of the call picks the part, and the gate fighter's pair flags follow the part.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AssistFight.h"

namespace {

class PartnerChoiceAssistTest : public testsupport::AssistFight {
protected:
    void meetGate() {
        ASSERT_NO_FATAL_FAILURE(fight("gate_fighter", "partnerChoiceAssist",
                                      {{"gate_fighter", "assets/test/fighter/gate_fighter.movie", 1},
                                       {"test_fighter", "assets/test/fighter/test_fighter.movie", 1}},
                                      "test_fighter"));
        me()->x(300);
        opponent()->x(600);
        frames(2);
    }
    // Back on its feet where it started, the pair flags lowered.
    void settle() {
        ASSERT_TRUE(waitFor([&] { return me()->actionState == 0 && !me()->isInAir; }, 600));
        frames(5);
        me()->x(300);
        if (root()->has("IS_GATE_FIGHTER")) {
            field("pairA", 0);
            field("pairB", 0);
        }
    }
    // A call with `keys` held from its first frame to the root's frame `until`; the frame the
    // part begins on (24 for the default part) and the frame the call ends on.
    std::pair<int, int> callHolding(std::set<std::string> keys, int from = 2, int until = 16) {
        if (!callIn()) return {0, 0};
        std::vector<int> shown;
        for (int i = 0; i < 400 && inFight(); ++i) {
            const int f = assistRoot()->currentFrame();
            if (f >= from && f <= until)
                hold(keys);
            else
                release();
            frames(1);
            shown.push_back(assistRoot()->currentFrame());
        }
        release();
        const auto jump = firstJump(shown);
        const int part = jump.first == 23 || jump.first == 22 ? jump.second : 24;
        return {part, shown.size() > 1 ? shown[shown.size() - 2] + 1 : 0};
    }
};

TEST_F(PartnerChoiceAssistTest, TheLastHeldDirectionPicksThePartAndTheGateFightersPairFlagFollowsIt) {
    ASSERT_NO_FATAL_FAILURE(meetGate());
    struct Case {
        std::set<std::string> keys;
        int part;
        int end;
        double pairA;
        double pairB;
    };
    const std::vector<Case> cases = {
        {{}, 24, 75, 1, 0},                    // the herald's default part
        {{"right"}, 176, 204, 1, 0},           // "Qingyu"
        {{"up", "right"}, 176, 204, 1, 0},     // right beats up
        {{"left", "down"}, 126, 175, 0, 1},    // "vosari": left beats down
        {{"down"}, 84, 125, 0, 1},             // "tamrik"
        {{"up"}, 76, 83, 0, 0},                // "pimo" sets neither
        {{"left", "right"}, 176, 204, 1, 0},   // right beats left
        {{"up", "down"}, 84, 125, 0, 1},       // down beats up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        ASSERT_NO_FATAL_FAILURE(settle());
        const auto [part, end] = callHolding(c.keys);
        EXPECT_EQ(part, c.part);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(field("pairA"), c.pairA);
        EXPECT_EQ(field("pairB"), c.pairB);
    }
    EXPECT_EQ(attackersNamed("sand"), 2);
    EXPECT_EQ(attackersNamed("xuxi"), 1);
    noScriptErrors();
}

TEST_F(PartnerChoiceAssistTest, ADirectionHeldBetweenCallsCountsAndOneFirstHeldAtFrame17DoesNot) {
    ASSERT_NO_FATAL_FAILURE(meetGate());
    ASSERT_EQ(callHolding({}).first, 24);
    ASSERT_NO_FATAL_FAILURE(settle());
    hold({"left"});
    frames(10);
    release();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(callHolding({}).first, 126) << "walking left since the last call: \"vosari\"";
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(callHolding({"right"}, 17, 30).first, 24) << "too late for this call";
}

TEST_F(PartnerChoiceAssistTest, AnOwnerWithoutTheGateMarkGetsNoPairFlags) {
    ASSERT_NO_FATAL_FAILURE(meet("partnerChoiceAssist", 300, 600));
    for (const std::set<std::string>& keys : {std::set<std::string>{}, {"down"}}) {
        ASSERT_NO_FATAL_FAILURE(settle());
        callHolding(keys);
    }
    EXPECT_FALSE(root()->has("pairA"));
    EXPECT_FALSE(root()->has("pairB"));
    noScriptErrors();
}

}  // namespace
