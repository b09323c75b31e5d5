// The assists that work on the gauges and the super prices, called in a fight: the
// halved and the free prices hold through the action machine's resets and return to the
// defaults afterwards, the free minute counts real time, the drummer fills the super
// gauge, and the archer buffs the caller, saps the target and looses its three shots.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "AssistFight.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"

namespace {

using Costs = std::array<int, 4>;
constexpr Costs kDefaults{100, 100, 300, 100};

class GaugeAssistTest : public testsupport::AssistFight {
protected:
    Costs costs() const {
        const auto& a = *machine().getAction();
        return {a.bishaQi, a.bishaUPQi, a.bishaSUPERQi, a.bishaAIRQi};
    }
    // The machine resets the slots (and with them the prices) as every return to neutral does.
    void resetSlots() const { machine().getAction()->clearAction(); }
};

TEST_F(GaugeAssistTest, HalfCostHoldsHalfPricesThroughSlotResetsFromFrame16To80) {
    ASSERT_NO_FATAL_FAILURE(meet("halfCostAssist", 300, 700));
    ASSERT_TRUE(callIn());
    std::map<int, Costs> seen;
    playCall([&] {
        const int f = assistRoot()->currentFrame();
        seen[f] = costs();
        resetSlots();
    });
    EXPECT_EQ(seen[12], kDefaults);
    for (int f : {17, 40, 79}) EXPECT_EQ(seen[f], (Costs{50, 50, 150, 50})) << "frame " << f;
    EXPECT_EQ(seen[80], kDefaults) << "frame 80 writes the defaults back";
    frames(10);
    EXPECT_EQ(costs(), kDefaults) << "and nothing halves them after the call";
    noScriptErrors();
}

TEST_F(GaugeAssistTest, HalfCostLetsAnOwnerWith150GaugeStartItsUltimate) {
    ASSERT_NO_FATAL_FAILURE(meet("halfCostAssist", 300, 700));
    ASSERT_TRUE(callIn());
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 45; }, 400));
    me()->qi = 150;
    press({"down", "superSkill"}, 3);
    EXPECT_EQ(me()->actionState, qarn::FighterActionState::BISHA_SUPER_ING);
    EXPECT_EQ(me()->qi, 0);
}

TEST_F(GaugeAssistTest, FreeSupersLastAMinuteOfRealTimeWhileTheSageRepeatsItsHold) {
    ASSERT_NO_FATAL_FAILURE(meet("freeSuperAssist", 300, 700));
    ASSERT_TRUE(callIn());
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 30; }, 400));
    resetSlots();
    frames(1);
    EXPECT_EQ(costs(), (Costs{0, 0, 0, 0}));
    // Twenty seconds of the stage's frames: the sage stays, going back to "hold" from frame 84.
    int backToHold = 0, last = assistRoot()->currentFrame();
    for (int i = 0; i < 1200; ++i) {
        frames(1);
        const int f = assistRoot()->currentFrame();
        if (f < last) ++backToHold;
        last = f;
        ASSERT_LE(f, 84);
    }
    EXPECT_TRUE(inFight());
    EXPECT_GE(backToHold, 10);
    EXPECT_EQ(costs(), (Costs{0, 0, 0, 0}));
    // The clock runs on in a long pause of the game: the minute is over at the next frame.
    runtime.frame(45000);
    frames(1);
    EXPECT_EQ(costs(), kDefaults);
    const auto shown = playCall();
    EXPECT_FALSE(inFight()) << "after the hold it plays on to its end";
    EXPECT_EQ(shown.back(), 1);
    resetSlots();
    frames(2);
    EXPECT_EQ(costs(), kDefaults);
    noScriptErrors();
}

TEST_F(GaugeAssistTest, ASecondFreeSuperCallEndsTheFirstHoldAndStartsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(meet("freeSuperAssist", 300, 700));
    ASSERT_TRUE(callIn());
    // Frame 84 goes back to "hold" on the tick that enters it.
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 83; }, 400));
    ASSERT_GT(rt::getTimer(), 2000);
    // The gauge refilled (as in training): the owner calls again while the first hold runs.
    me()->fzqi = qarn::FighterMain::fzqiMax;
    hold({"special"});
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() <= 3; }, 6));
    release();
    resetSlots();
    frames(1);
    EXPECT_EQ(costs(), kDefaults) << "frame 2's reset start time ends the running hold at once";
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 20; }, 400));
    resetSlots();
    frames(1);
    EXPECT_EQ(costs(), (Costs{0, 0, 0, 0})) << "frame 16 starts a new hold";
}

TEST_F(GaugeAssistTest, QiBoostFillsTheCallersSuperGaugeBy200UpTo300) {
    ASSERT_NO_FATAL_FAILURE(meet("qiBoostAssist", 300, 700));
    for (double before : {0.0, 150.0}) {
        me()->qi = before;
        ASSERT_TRUE(callIn());
        playCall();
        EXPECT_EQ(me()->qi, std::min(300.0, before + 200)) << "from " << before;
    }
}

TEST_F(GaugeAssistTest, PowerShotBuffsTheCallerSapsTheTargetAndLoosesThreeShots) {
    ASSERT_NO_FATAL_FAILURE(meet("powerShotAssist", 300, 520));
    opponent()->qi = 10;
    const double hp = opponent()->hp;
    const double rate = me()->attackRate();
    ASSERT_TRUE(callIn());
    double rateOn5 = 0, qiOn5 = -1;
    const auto shown = playCall([&] {
        if (assistRoot()->currentFrame() != 5) return;
        rateOn5 = me()->attackRate();
        qiOn5 = opponent()->qi;
    });
    EXPECT_NEAR(rateOn5, rate + 0.3, 1e-9) << "the attack buff is on";
    EXPECT_EQ(qiOn5, 0) << "a gauge below 25 falls to 0";
    EXPECT_EQ(shown.back(), 72) << "it leaves by removeSelf on frame 72 and stays there";
    EXPECT_FALSE(inFight());
    EXPECT_LT(opponent()->hp, hp) << "the shots strike";
    noScriptErrors();
}

}  // namespace
