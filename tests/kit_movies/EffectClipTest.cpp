// The attack clip laid out by its options: each option's step on its own frame, its hit
// boxes apart from the checker its contact check names, a table fault (a play of a label
// it lacks, a checker never placed, a frame past its end) told or refused; and the template
// fighters' one-mark effect, long enough for its end-act frame to run, moving behind on
// frame 2 only when asked, drawn in the tint without a colour of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EffectClip.h"
#include "KitRuntime.h"
#include "rt/ScriptError.h"

namespace {

using kit::Effect;

TEST(EffectClipTest, EachOptionIsAStepOnItsFrame) {
    kitRuntime();
    const kit::EffectClip clip({.frames = 40,
                                .labels = {{20, "爆炸"}},
                                .boxes = {{"k1atm", 2, 10, {-40, -90, 80, 90}}, {"ck", 2, 10, {-10, -10, 20, 20}}},
                                .shakes = {{3, 5, 5}},
                                .crossMap = true,
                                .toBackOn = 2,
                                .endActOn = 5,
                                .shineOn = 2,
                                .moves = {{4, 20, 0}},
                                .dampings = {{6, 10.1, 10}},
                                .hitTarget = {{4, "ck", "爆炸"}},
                                .touchFloor = {{4, "爆炸"}},
                                .plays = {{7, "爆炸", "k1atm"}, {8, "爆炸"}},
                                .removals = {30, 38},
                                .marks = {{.from = 2, .to = 30}}});
    EXPECT_EQ(clip.totalFrames(), 40);
    struct Row {
        int frame;
        size_t steps;
    };
    for (const auto [frame, steps] : {Row{1, 1}, Row{2, 2}, Row{3, 1}, Row{4, 3}, Row{5, 1}, Row{6, 1}, Row{7, 1}, Row{8, 1},
                                      Row{9, 0}, Row{30, 1}, Row{38, 1}, Row{39, 0}})
        EXPECT_EQ(clip.stepCount(frame), steps) << "frame " << frame;
    const auto& labels = static_cast<const rt::MovieClip&>(clip).labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].frame, 20);
    EXPECT_EQ(clip.hitBoxNames(), (std::set<std::string>{"k1atm"})) << "the contact checker is no hit box";
    EXPECT_TRUE(clip.timelineProblems().empty());
}

TEST(EffectClipTest, ABrokenTableIsToldOrRefused) {
    kitRuntime();
    for (const Effect& broken : {Effect{.frames = 20, .plays = {{5, "爆炸"}}},
                                 Effect{.frames = 20, .labels = {{10, "爆炸"}}, .hitTarget = {{3, "ck", "爆炸"}}}})
        EXPECT_FALSE(kit::EffectClip(broken).timelineProblems().empty());
    EXPECT_THROW(kit::EffectClip({.frames = 20, .removals = {21}}), rt::ScriptError);
}

TEST(EffectClipTest, TheOneMarkEffectOutlastsItsEndActFrameAndMovesBehindOnlyWhenAsked) {
    kitRuntime();
    struct Case {
        kit::MarkEffect look;
        int frames;
        size_t frameTwoSteps;
    };
    for (const auto& [look, frames, frameTwoSteps] :
         {Case{{.endActOn = 40, .toBack = true}, 43, 1}, Case{{.endActOn = 5}, 12, 0}, Case{{.frames = 300}, 300, 0}}) {
        const kit::EffectClip clip(Effect::marked(look, 0x123456));
        EXPECT_EQ(clip.totalFrames(), frames);
        EXPECT_EQ(clip.stepCount(2), frameTwoSteps);
        if (look.endActOn) EXPECT_EQ(clip.stepCount(look.endActOn), 1u);
        EXPECT_TRUE(clip.timelineProblems().empty());
    }
    const Effect tinted = Effect::marked({.hitBox = "ccatm", .frames = 30}, 0x123456);
    ASSERT_EQ(tinted.marks.size(), 1u);
    EXPECT_EQ(tinted.marks[0].color, 0x123456u);
    EXPECT_EQ(tinted.marks[0].to, 29) << "the engine ends the clip on its second-to-last frame";
    ASSERT_EQ(tinted.boxes.size(), 1u);
    EXPECT_EQ(tinted.boxes[0].to, 5) << "a single blow: four frames, inside the hit gap";
    EXPECT_EQ(Effect::marked({.color = 0xABCDEF}, 0x123456).marks[0].color, 0xABCDEFu);
}

}  // namespace
