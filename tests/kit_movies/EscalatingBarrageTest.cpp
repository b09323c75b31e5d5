// The tide caller's barrage, called again and again by one fighter in a fight: each call
// plays the next stage (the stage kept on the caller's root) and launches its waves, the
// back wave before the forward one on each frame of a pair; each wave rushes, stands and
// sounds one splash at a time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AssistFight.h"
#include "rt/Array.h"
#include "rt/SoundChannel.h"

namespace {

class EscalatingBarrageTest : public testsupport::AssistFight {};

// Every forward jump of the frames shown.
std::vector<std::pair<int, int>> jumpsOf(const std::vector<int>& shown) {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 1; i < shown.size(); ++i)
        if (shown[i] > shown[i - 1] + 1) out.emplace_back(shown[i - 1], shown[i]);
    return out;
}

TEST_F(EscalatingBarrageTest, EachCallPlaysTheNextStageAndTheFourthStartsOver) {
    ASSERT_NO_FATAL_FAILURE(meet("escalatingBarrageAssist", 300, 750));
    struct Stage {
        std::vector<std::pair<int, int>> jumps;
        int forward, back, endsOn;
        double flagAfter;
    };
    const Stage stages[] = {
        {{}, 15, 0, 100, 1},
        {{{4, 101}}, 15, 15, 199, 2},
        {{{4, 101}, {102, 200}}, 20, 20, 328, 0},
        {{}, 15, 0, 100, 1},
    };
    for (size_t call = 0; call < std::size(stages); ++call) {
        SCOPED_TRACE("call " + std::to_string(call + 1));
        const auto& stage = stages[call];
        me()->x(300);
        attackers.clear();
        ASSERT_TRUE(callIn());
        const auto shown = playCall();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(jumpsOf(shown), stage.jumps);
        EXPECT_EQ(shown[shown.size() - 2] + 1, stage.endsOn) << "its finish";
        EXPECT_EQ(effectsShown("fz_ombrin"), 2 * static_cast<int>(call + 1)) << "with the exit effect";
        EXPECT_EQ(attackersNamed("sq"), stage.forward);
        EXPECT_EQ(attackersNamed("sq1"), stage.back);
        if (stage.back)
            for (size_t i = 0; i + 1 < attackers.size(); i += 2)
                EXPECT_EQ(std::make_pair(attackers[i], attackers[i + 1]), std::make_pair(std::string("sq1"), std::string("sq")));
        EXPECT_EQ(field("Vintlesld"), stage.flagAfter) << "on the caller's root";
        frames(40);
    }
    noScriptErrors();
}

TEST_F(EscalatingBarrageTest, AWaveRushesStandsAndSoundsOneSplashAtATime) {
    ASSERT_NO_FATAL_FAILURE(meet("escalatingBarrageAssist", 300, 750));
    ASSERT_TRUE(callIn());
    ASSERT_TRUE(waitFor([&] { return !attackSprites("sq").empty(); }, 40));
    const auto wave = attackSprites("sq").front();
    const auto clip = wave->clip();
    EXPECT_EQ(wave->getVecX(), 20 * assist->direct()) << "rushing forward";
    ASSERT_TRUE(waitFor([&] { return clip->currentFrame() >= 10; }, 20));
    EXPECT_EQ(wave->getVecX(), 0) << "standing from its frame 10";
    const auto first = clip->get("soundChannel").as<rt::SoundChannel>();
    ASSERT_TRUE(first) << "the splash plays on frame 10";
    EXPECT_GT(clip->get("soundLen").toNumber(), 0);
    const rt::Value again = rt::make<rt::Array>(std::vector<rt::Value>{"water2"});
    clip->call("playVoice", {again});
    EXPECT_EQ(clip->get("soundChannel").as<rt::SoundChannel>(), first) << "refused while the last still plays";
    clip->set("isClear", false);
    clip->call("playVoice", {again});
    EXPECT_NE(clip->get("soundChannel").as<rt::SoundChannel>(), first) << "unless the guard is off";
    clip->call("playVoice", {rt::make<rt::Array>()});
    playCall();
    noScriptErrors();
}

}  // namespace
