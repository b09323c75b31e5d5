// The grab assists that pin the opponent from a handler of their own, called in a fight:
// the jailer's catch holds the opponent on the spot he stood at frame 26 through every
// push until his hold ends (longer, and in the hurt pose, for an owner marked IS_SD; the
// owner itself with `backdamage`), and a miss plays the other ending; the cloud-walker
// buffs her caller, holds a reeling opponent under her, drains 100 super gauge once a call
// for a caller named for 苍岳, and repeats a pass that touched nobody once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "AssistFight.h"
#include "fighter/FighterActionState.h"

namespace {

using qarn::FighterActionState;

class PinningAssistTest : public testsupport::AssistFight {
protected:
    static int lastFrame(const std::vector<int>& shown) { return shown.size() > 1 ? shown[shown.size() - 2] + 1 : 0; }
    // How many times the root entered `frame` (each frame shows over two stage frames at 60).
    static int timesShown(const std::vector<int>& shown, int frame) {
        int n = 0;
        for (size_t i = 0; i < shown.size(); ++i) n += shown[i] == frame && (i == 0 || shown[i - 1] != frame);
        return n;
    }
    static std::string shownLabel(const qarn::FighterMainPtr& f) {
        auto root = std::dynamic_pointer_cast<rt::MovieClip>(f->mc());
        return root->get("mc").as<rt::MovieClip>()->currentLabel();
    }
    // A catch with the owner's root flag `flag` set to 1: the shackles it adds, whether the
    // owner (not the opponent) is pinned, and whether the hold runs to frame 150.
    void expectFlaggedHold(const char* flag, const char* shackles, bool ownerPinned, bool longHold) {
        ASSERT_NO_FATAL_FAILURE(meet("pinGrabAssist", 300, 430));
        field(flag, 1);
        ASSERT_TRUE(callIn());
        double pointX = 0;
        bool held = true;
        const auto shown = playCall([&] {
            const int f = assistRoot()->currentFrame();
            if (f == 26) pointX = assist->x();
            const auto& pinned = ownerPinned ? me() : opponent();
            if (f == 80) pinned->x(pinned->x() - 120);
            if (f == 81) EXPECT_DOUBLE_EQ(pinned->x(), pointX);
            if (f > 28 && f < 118)
                held = held && pinned->actionState == FighterActionState::HURT_ING && shownLabel(pinned) == "被打";
        });
        EXPECT_EQ(firstJump(shown).second, 24);
        EXPECT_TRUE(held) << "held on \"被打\" in state 21";
        EXPECT_EQ(attackersNamed(shackles), 1);
        EXPECT_EQ(showed(shown, 121, 150), longHold) << "IS_SD holds on to frame 150";
        EXPECT_EQ(lastFrame(shown), 160);
        noScriptErrors();
    }
};

TEST_F(PinningAssistTest, ACaughtOpponentStaysWhereTheJailerStoodThroughEveryPushUntilHeLetsGo) {
    ASSERT_NO_FATAL_FAILURE(meet("pinGrabAssist", 300, 430));
    ASSERT_TRUE(callIn());
    double pointX = 0;
    std::map<int, double> opponentX;
    const auto shown = playCall([&] {
        const int f = assistRoot()->currentFrame();
        if (f == 26) pointX = assist->x();
        if (f == 60 || f == 100) opponent()->x(opponent()->x() + 150);  // a knock-back between two stage frames
        opponentX[f] = opponent()->x();
    });
    EXPECT_EQ(firstJump(shown).second, 24) << "the grasp touched: \"get\"";
    for (int f : {30, 61, 101, 119, 151}) EXPECT_DOUBLE_EQ(opponentX[f], pointX) << "frame " << f;
    EXPECT_TRUE(std::ranges::find(shown, 151) != shown.end()) << "frame 120 goes to \"ed\"";
    EXPECT_FALSE(showed(shown, 121, 150));
    EXPECT_EQ(lastFrame(shown), 160);
    EXPECT_EQ(attackersNamed("mu"), 1);
    const double after = opponent()->x();
    opponent()->x(after + 100);
    frames(3);
    EXPECT_NE(opponent()->x(), pointX) << "the handler stopped at frame 152";
    noScriptErrors();
}

TEST_F(PinningAssistTest, AMissStumblesToTheOtherEndingAndPinsNothing) {
    ASSERT_NO_FATAL_FAILURE(meet("pinGrabAssist", 150, 780));
    ASSERT_TRUE(callIn());
    const auto shown = playCall([&] {
        if (assistRoot()->currentFrame() == 130) opponent()->x(700);
    });
    EXPECT_EQ(firstJump(shown), std::make_pair(22, 125)) << "frame 23 goes to \"end\"";
    EXPECT_TRUE(std::ranges::find(shown, 161) != shown.end()) << "passing 150 uncaught: \"ed1\"";
    EXPECT_EQ(lastFrame(shown), 169);
    EXPECT_NEAR(opponent()->x(), 700, 20);
    noScriptErrors();
}

TEST_F(PinningAssistTest, AnOwnerMarkedIS_SDGetsTheOtherShacklesALongerHoldAndTheOpponentHeldInItsHurtPose) {
    expectFlaggedHold("IS_SD", "mut", false, true);
}

TEST_F(PinningAssistTest, AnOwnerWithBackdamagePinsItselfInItsHurtPoseAndLetsGoAtTheShortHold) {
    expectFlaggedHold("backdamage", "mu", true, false);
}

TEST_F(PinningAssistTest, ACallerNamedFor苍岳DrainsTheOpponentOnceACallAndTheBuffIsRenewed) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter", "mistHoldAssist", {{"test_fighter", "assets/test/fighter/test_fighter.movie", 1}},
                                  "test_fighter"));
    ASSERT_NE(me()->data->name.find("苍岳"), std::string::npos) << "the roster's record carries the name";
    me()->x(300);
    opponent()->x(360);
    frames(2);
    for (double start : {150.0, 40.0}) {
        SCOPED_TRACE(start);
        opponent()->qi = start;
        ASSERT_TRUE(callIn());
        EXPECT_NEAR(me()->attackRate(), 1.3, 1e-9) << "+0.3 on every call, never added up";
        int drains = 0;
        double last = opponent()->qi;
        bool heldUnder = false;
        playCall([&] {
            if (opponent()->qi < last - 50) ++drains;
            last = opponent()->qi;
            if (opponent()->actionState == FighterActionState::HURT_ING && std::abs(opponent()->x() - assist->x()) < 1e-9) heldUnder = true;
        });
        EXPECT_EQ(drains, 1);
        frames(2);
        EXPECT_NEAR(opponent()->qi, std::max(0.0, start - 100), 5) << "a gauge below 100 ends at 0";
        EXPECT_TRUE(heldUnder) << "the reeling opponent is put under her";
        frames(60);
    }
    noScriptErrors();
}

TEST_F(PinningAssistTest, AnyOtherCallerDrainsNothingAndReadsTheMarkInTheOpponentsName) {
    ASSERT_NO_FATAL_FAILURE(meet("mistHoldAssist", 300, 360));
    for (auto [name, at, part] : {std::tuple{"青匣客", 1, "匣客"}, {"Plain", -1, ""}}) {
        SCOPED_TRACE(name);
        opponent()->data->name = name;
        opponent()->qi = 150;
        ASSERT_TRUE(callIn());
        const auto shown = playCall();
        EXPECT_EQ(assistRoot()->get("xiaAt").toNumber(), at);
        EXPECT_EQ(assistRoot()->get("xiaPart").toString(), part);
        EXPECT_GE(opponent()->qi, 150) << "no drain";
        EXPECT_EQ(timesShown(shown, 25), 1) << "a pass that touched: no repeat";
        frames(60);
    }
    noScriptErrors();
}

TEST_F(PinningAssistTest, APassThatTouchesNobodyIsFlownOnceMoreAndStillFinishesAtFrame34) {
    ASSERT_NO_FATAL_FAILURE(meet("mistHoldAssist", 150, 780));
    ASSERT_TRUE(callIn());
    const auto shown = playCall();
    EXPECT_EQ(timesShown(shown, 25), 2) << "one repeat from \"loop\"";
    EXPECT_EQ(timesShown(shown, 8), 2);
    EXPECT_EQ(lastFrame(shown), 34);
    EXPECT_EQ(attackersNamed("wu"), 3) << "frames 4 and 25, and 25 of the repeat";
    noScriptErrors();
}

}  // namespace
