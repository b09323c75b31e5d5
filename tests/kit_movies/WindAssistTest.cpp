// The wind assists called in a fight: from its first call each refills the caller's
// assist gauge faster than the engine alone, the kite-rider plays its three gusts in turn
// over the calls, and the fox springs back to "s" when its caller is hurt with a full
// gauge, which ends the next call early.
#include <gtest/gtest.h>

#include <vector>

#include "AssistFight.h"
#include "fighter/FighterActionState.h"

namespace {

class WindAssistTest : public testsupport::AssistFight {
protected:
    // Stage frames until the caller's assist gauge is full again, from empty.
    int framesToRefill() {
        me()->fzqi = 0;
        int n = 0;
        while (me()->fzqi < qarn::FighterMain::fzqiMax && n < 3000) {
            frames(1);
            ++n;
        }
        return n;
    }
    // The frame the call ended on (the root is back on frame 1 after it).
    static int lastFrame(const std::vector<int>& shown) { return shown.size() > 1 ? shown[shown.size() - 2] + 1 : 0; }
};

TEST_F(WindAssistTest, AfterOneCallTheGaugeRefillsInAboutElevenSeconds) {
    ASSERT_NO_FATAL_FAILURE(meet("cycleWindAssist", 300, 700));
    const int plain = framesToRefill();
    EXPECT_NEAR(plain, 1000, 20) << "16.7 s at 60 frames a second without the assist";
    ASSERT_TRUE(callIn());
    playCall();
    EXPECT_NEAR(framesToRefill(), 667, 20) << "0.2 a tick and 0.05 a frame: 9 a second";
    EXPECT_NEAR(framesToRefill(), 1000, 20) << "the full gauge stopped the refill";
}

TEST_F(WindAssistTest, TheKiteRiderPlaysItsThreeGustsInTurnAndThenTheFirstAgain) {
    ASSERT_NO_FATAL_FAILURE(meet("cycleWindAssist", 300, 700));
    struct Call {
        std::pair<int, int> jump;
        int last;
        double flag;
    };
    std::vector<Call> calls;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(callIn()) << "call " << i + 1;
        const auto shown = playCall();
        calls.push_back({firstJump(shown), lastFrame(shown), field("Vintlezhkb")});
        frames(20);
    }
    EXPECT_EQ(calls[0].jump, std::make_pair(0, 0));
    EXPECT_EQ(calls[0].last, 53);
    EXPECT_EQ(calls[0].flag, 1);
    EXPECT_EQ(calls[1].jump, std::make_pair(4, 60));
    EXPECT_EQ(calls[1].last, 109);
    EXPECT_EQ(calls[1].flag, 2);
    EXPECT_EQ(calls[2].jump, std::make_pair(4, 60));
    EXPECT_EQ(calls[2].last, 174);
    EXPECT_EQ(calls[2].flag, 0);
    EXPECT_EQ(calls[3].last, 53) << "the fourth call plays the first gust again";
    EXPECT_EQ(attackersNamed("zkb"), 1 + 2 + 3 + 1) << "a gust at frame 2 of every call, 66 and 120 of the later variants";
    noScriptErrors();
}

TEST_F(WindAssistTest, TheFoxSpringsBackWhenItsCallerIsHurtWithAFullGaugeAndTheNextCallEndsEarly) {
    ASSERT_NO_FATAL_FAILURE(meet("counterWindAssist", 300, 700));
    ASSERT_TRUE(callIn());
    auto shown = playCall();
    EXPECT_EQ(firstJump(shown), std::make_pair(28, 44)) << "frame 29 goes to \"ed\"";
    EXPECT_EQ(attackersNamed("wind"), 1);
    frames(10);
    EXPECT_EQ(assistRoot()->currentFrame(), 1);
    me()->fzqi = qarn::FighterMain::fzqiMax;
    ASSERT_TRUE(hitOnce("k1", 1));
    ASSERT_EQ(me()->actionState, qarn::FighterActionState::HURT_ING);
    frames(1);
    EXPECT_EQ(assistRoot()->currentLabel(), "s") << "the armed fox moved itself out of the fight";
    EXPECT_FALSE(inFight());
    ASSERT_TRUE(waitFor([&] { return me()->actionState == 0; }, 600));
    ASSERT_TRUE(callIn());
    shown = playCall();
    EXPECT_EQ(lastFrame(shown), 20) << "the sprung marker ends this call at frame 20";
    ASSERT_TRUE(callIn());
    shown = playCall();
    EXPECT_EQ(firstJump(shown), std::make_pair(28, 44)) << "and the next call plays whole";
    noScriptErrors();
}

TEST_F(WindAssistTest, TheFoxRefillsFasterWhileItsCallerIsHurt) {
    ASSERT_NO_FATAL_FAILURE(meet("counterWindAssist", 300, 700));
    ASSERT_TRUE(callIn());
    playCall();
    me()->fzqi = 0;
    ASSERT_TRUE(hitOnce("k1", 1));
    const double before = me()->fzqi;
    frames(10);
    ASSERT_EQ(me()->actionState, qarn::FighterActionState::HURT_ING);
    EXPECT_NEAR(me()->fzqi - before, 10 * 0.45 + 5 * 0.2, 0.3);
}

}  // namespace
