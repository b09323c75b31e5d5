// The template fighters' shared art and effect clips: a blow's key poses in frame order
// with one pose a frame and its way back to the stance, its marks over each strike; an
// effect clip long enough for its end-act frame to run, moving behind on frame 2 only when
// asked, and with no end-act frame a picture without a script.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BlowArt.h"
#include "EffectClip.h"
#include "WallChaser.h"
#include "KitRuntime.h"

namespace {

using kit::Mark;
using kit::Pose;

TEST(BlowArtTest, KeyPosesRunInFrameOrderOneAFrameAndBackToTheStance) {
    const Pose stance{.lean = 1}, windUp{.lean = 2}, hit{.lean = 3};
    // The second strike's wind-up falls on the first strike's last frame.
    const auto art = kit::blowArt({.length = 20,
                                   .strikes = {{.id = "a", .from = 3, .to = 6}, {.id = "b", .from = 8, .to = 10}},
                                   .stance = stance,
                                   .windUp = windUp,
                                   .hit = hit,
                                   .mark = [](const kit::Strike& s, size_t i) {
                                       return Mark{.from = s.from, .to = s.to, .angle = i ? 30.0 : -30.0};
                                   }});
    std::vector<int> frames;
    for (const auto& [f, pose] : art.poses) frames.push_back(f);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 3, 6, 8, 10, 19}));
    EXPECT_EQ(art.poses[3].second, hit) << "the strike's own pose wins over the next wind-up";
    EXPECT_EQ(art.poses.back().second, stance);
    ASSERT_EQ(art.marks.size(), 2u);
    EXPECT_EQ(art.marks[1].angle, 30);
    ASSERT_EQ(art.strikes.size(), 2u);
    EXPECT_EQ(art.strikes[1].id, "b");
}

TEST(EffectClipTest, TheClipOutlastsItsEndActFrameAndMovesBehindOnlyWhenAsked) {
    kitRuntime();
    struct Case {
        kit::Effect effect;
        int frames;
        size_t frameTwoSteps;
        size_t endSteps;
    };
    for (const auto& [effect, frames, frameTwoSteps, endSteps] :
         {Case{{.endActOn = 40, .toBack = true}, 43, 1, 1}, Case{{.endActOn = 5}, 12, 0, 1},
          Case{{.frames = 300}, 300, 0, 0}}) {
        kit::EffectClip clip(effect, 0xFFFFFF);
        EXPECT_EQ(clip.totalFrames(), frames);
        EXPECT_EQ(clip.stepCount(2), frameTwoSteps);
        if (effect.endActOn) EXPECT_EQ(clip.stepCount(effect.endActOn), endSteps);
        EXPECT_TRUE(clip.timelineProblems().empty());
    }
}

TEST(WallChaserTest, ItsCrashCarriesItsHitBoxOrNone) {
    kitRuntime();
    EXPECT_EQ(kit::WallChaser().hitBoxNames(), (std::set<std::string>{"czh3bs20atm"}));
    EXPECT_EQ(kit::WallChaser(kit::Chase{.hitBox = "b17atm"}).hitBoxNames(), (std::set<std::string>{"b17atm"}));
    const kit::WallChaser bare(kit::Chase{.hitBox = std::nullopt});
    EXPECT_TRUE(bare.hitBoxNames().empty());
    EXPECT_TRUE(bare.timelineProblems().empty());
}

}  // namespace
