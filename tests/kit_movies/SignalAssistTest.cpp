// The assists that signal their caller and wait for an answer, called in a fight: a
// caller that never answers gets the attack with the flag lowered after the window; an
// answer (a flag already up, or a fighter that raises it when it sees the signal) sends
// each assist to its own label before any super screen.
#include <gtest/gtest.h>

#include <map>

#include "AssistFight.h"

namespace {

class SignalAssistTest : public testsupport::AssistFight {
protected:
    // The fight with the fixture fighter that answers the signals as the owner.
    void meetAnswering(const std::string& id) {
        ASSERT_NO_FATAL_FAILURE(fight("answer_fighter", id, {{"answer_fighter", "assets/test/fighter/answer_fighter.movie", 1}}));
        me()->x(300);
        opponent()->x(700);
        frames(2);
    }
    // With the owner's answer `flag` up before the call, the call jumps from frame 2 to `label`.
    void expectAnswered(const std::string& id, const char* flag, int label) {
        ASSERT_NO_FATAL_FAILURE(meet(id, 300, 700));
        field(flag, 1);
        ASSERT_TRUE(callIn());
        const auto shown = playCall();
        EXPECT_EQ(shown.front(), label) << "frame 3, the first tick of the call, jumps";
        EXPECT_EQ(effectsShown("bisha"), 0) << "no super screen";
    }
};

TEST_F(SignalAssistTest, UnansweredTheNightShadeLowersItsFlagAndThrowsItsBlades) {
    ASSERT_NO_FATAL_FAILURE(meet("vanishOnCueAssist", 300, 500));
    ASSERT_TRUE(callIn());
    std::map<int, double> yecha;
    bool screen = false;
    const auto shown = playCall([&] {
        yecha[assistRoot()->currentFrame()] = field("yecha");
        screen = screen || effectsShown("bisha") > 0;
    });
    EXPECT_EQ(yecha[3], 1);
    EXPECT_EQ(yecha[15], 1);
    for (int f : {16, 40, 70}) EXPECT_EQ(yecha[f], 0) << "frame " << f;
    EXPECT_TRUE(screen);
    EXPECT_EQ(attackersNamed("san"), 1);
    noScriptErrors();
}

TEST_F(SignalAssistTest, UnansweredTheCourierRushesAndFinishesOnFrame99WhenItTouchesNobody) {
    ASSERT_NO_FATAL_FAILURE(meet("signalRushAssist", 150, 300));
    opponent()->x(780);
    ASSERT_TRUE(callIn());
    std::map<int, double> lsay;
    const auto shown = playCall([&] { lsay[assistRoot()->currentFrame()] = field("lsay"); });
    EXPECT_EQ(lsay[24], 1);
    EXPECT_EQ(lsay[25], 0);
    EXPECT_EQ(firstJump(shown), std::make_pair(0, 0));
    EXPECT_EQ(shown[shown.size() - 2] + 1, 99);
}

TEST_F(SignalAssistTest, TheCouriersRushJumpsToHitWhenItsCheckBoxTouches) {
    ASSERT_NO_FATAL_FAILURE(meet("signalRushAssist", 300, 500));
    const double hp = opponent()->hp;
    ASSERT_TRUE(callIn());
    const auto shown = playCall();
    const auto [from, to] = firstJump(shown);
    EXPECT_GE(from, 68);
    EXPECT_LE(from, 84);
    EXPECT_EQ(to, 88);
    EXPECT_LT(opponent()->hp, hp);
    EXPECT_EQ(shown[shown.size() - 2] + 1, 99);
}

TEST_F(SignalAssistTest, AnAnswerAlreadyUpSendsTheNightShadeToTheSmokeOnFrame3) { expectAnswered("vanishOnCueAssist", "yewang", 62); }

TEST_F(SignalAssistTest, AnAnswerAlreadyUpSendsTheCourierOnItsErrandOnFrame3) { expectAnswered("signalRushAssist", "kqay", 100); }

TEST_F(SignalAssistTest, AnOwnerThatAnswersTheSignalSendsTheAssistsAway) {
    ASSERT_NO_FATAL_FAILURE(meetAnswering("signalRushAssist"));
    ASSERT_TRUE(callIn());
    const auto shown = playCall();
    EXPECT_EQ(firstJump(shown), std::make_pair(3, 100)) << "frame 4 sees the answer to frame 2's signal";
    EXPECT_EQ(shown[shown.size() - 2] + 1, 107) << "the errand finishes on frame 107";
    EXPECT_EQ(field("kqay"), 0) << "frame 100 lowers the answer";
    EXPECT_EQ(field("lsay"), 0) << "and frame 101 the signal";
    noScriptErrors();
}

TEST_F(SignalAssistTest, AnOwnerThatAnswersSendsTheNightShadeIntoTheSmoke) {
    ASSERT_NO_FATAL_FAILURE(meetAnswering("vanishOnCueAssist"));
    ASSERT_TRUE(callIn());
    const auto shown = playCall();
    EXPECT_EQ(firstJump(shown), std::make_pair(3, 62));
    EXPECT_EQ(attackersNamed("san"), 0);
    EXPECT_EQ(field("yecha"), 1) << "the jump skips frame 16, which would lower the signal";
}

}  // namespace
