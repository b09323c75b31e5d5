// The assists that strengthen their caller, called in a fight: the heal clamps at the
// maximum, the haste gives back only the gain it took, the armour of the colossus holds
// for its timer's 1.8 s of real time, and the warden's armour with its defence buff lets
// a hit through at a thirtieth.
#include <gtest/gtest.h>

#include <map>

#include "AssistFight.h"
#include "fighter/FighterActionState.h"

namespace {

class BuffAssistTest : public testsupport::AssistFight {};

TEST_F(BuffAssistTest, HealGivesBackFifteenPercentOfTheMaximumAndClampsThere) {
    ASSERT_NO_FATAL_FAILURE(meet("healAssist", 300, 700));
    const double max = me()->hpMax;
    for (auto [before, after] : std::map<double, double>{{0.5, 0.65}, {0.9, 1.0}, {1.0, 1.0}}) {
        me()->hp = before * max;
        ASSERT_TRUE(callIn());
        playCall();
        EXPECT_NEAR(me()->hp, after * max, 1e-6) << "from " << before;
    }
    noScriptErrors();
}

TEST_F(BuffAssistTest, HasteSpeedsTheCallerFromFrame12To68AndGivesBackOnlyItsOwnGain) {
    ASSERT_NO_FATAL_FAILURE(meet("hasteAssist", 300, 700));
    const double base = me()->speed;
    ASSERT_TRUE(callIn());
    std::map<int, double> speed;
    bool changed = false;
    playCall([&] {
        const int f = assistRoot()->currentFrame();
        speed[f] = me()->speed;
        if (f == 40 && !changed) me()->speed += 2;  // another buff starts meanwhile
        changed = changed || f == 40;
    });
    EXPECT_DOUBLE_EQ(speed[11], base);
    EXPECT_DOUBLE_EQ(speed[12], base * 1.3);
    EXPECT_DOUBLE_EQ(speed[68], base + 2) << "frame 68 takes back the gain of frame 12, not the other change";
    noScriptErrors();
}

TEST_F(BuffAssistTest, SuperArmourHoldsThroughHitsForItsTimerAndEndsOnFrame110) {
    ASSERT_NO_FATAL_FAILURE(meet("superArmourAssist", 300, 700));
    ASSERT_TRUE(callIn());
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 20; }, 200));
    EXPECT_TRUE(me()->isSteelBody && me()->isSuperSteelBody);
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 100));
    EXPECT_NE(me()->actionState, qarn::FighterActionState::HURT_ING) << "super armour never gives way";
    EXPECT_NEAR(me()->hp, hp - 30, 1) << "a hit through super armour costs 30 %";
    // The timer's end stops the handler; the flag the owner's neutral never cleared stays
    // until frame 110.
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 109; }, 400));
    EXPECT_TRUE(me()->isSuperSteelBody);
    frames(4);
    EXPECT_FALSE(me()->isSteelBody);
    noScriptErrors();
}

TEST_F(BuffAssistTest, ASecondSuperArmourCallEndsWithTheFirstTimer) {
    ASSERT_NO_FATAL_FAILURE(meet("superArmourAssist", 300, 700));
    ASSERT_TRUE(callIn());
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 40; }, 200));
    const double firstEnds = runtime.now() + 1800 - (25 * 1000.0 / 30);
    me()->fzqi = qarn::FighterMain::fzqiMax;
    hold({"special"});
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() <= 3; }, 6));
    release();
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 16; }, 200));
    // Each frame the owner's armour is cleared: only the handler puts it back.
    bool armouredAfterFirstTimer = false;
    while (runtime.now() < firstEnds + 600) {
        me()->isSteelBody = me()->isSuperSteelBody = false;
        frames(1);
        if (runtime.now() > firstEnds + 100 && me()->isSuperSteelBody) armouredAfterFirstTimer = true;
    }
    EXPECT_FALSE(armouredAfterFirstTimer) << "the first timer's end stopped the handler of the second call";
}

TEST_F(BuffAssistTest, FortifyLetsHitsThroughAtAThirtiethUntilFrame85AndLeavesOnFrame86) {
    ASSERT_NO_FATAL_FAILURE(meet("fortifyAssist", 300, 700));
    ASSERT_TRUE(callIn());
    ASSERT_TRUE(waitFor([&] { return assistRoot()->currentFrame() == 30; }, 200));
    double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 1000));
    EXPECT_NEAR(me()->hp, hp - 30, 1) << "30 % of a tenth";
    EXPECT_NE(me()->actionState, qarn::FighterActionState::HURT_ING);
    const auto shown = playCall();
    EXPECT_EQ(shown.back(), 86) << "removeSelf leaves the root on frame 86";
    EXPECT_FALSE(me()->isSteelBody);
    hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 1000));
    EXPECT_NEAR(me()->hp, hp - 100, 1) << "after frame 85 the defence buff alone: a tenth";
    noScriptErrors();
}

}  // namespace
