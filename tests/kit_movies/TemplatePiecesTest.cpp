// The template fighters' shared art and wall chaser: a blow's key poses in frame order
// with one pose a frame and its way back to the stance, its marks over each strike; a wall
// chaser's crash with its hit box or none.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BlowArt.h"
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

TEST(WallChaserTest, ItsCrashCarriesItsHitBoxOrNone) {
    kitRuntime();
    EXPECT_EQ(kit::WallChaser().hitBoxNames(), (std::set<std::string>{"czh3bs20atm"}));
    EXPECT_EQ(kit::WallChaser(kit::Chase{.hitBox = "b17atm"}).hitBoxNames(), (std::set<std::string>{"b17atm"}));
    const kit::WallChaser bare(kit::Chase{.hitBox = std::nullopt});
    EXPECT_TRUE(bare.hitBoxNames().empty());
    EXPECT_TRUE(bare.timelineProblems().empty());
}

}  // namespace
