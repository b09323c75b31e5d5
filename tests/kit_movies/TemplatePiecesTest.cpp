// The fighters' shared art and wall chaser: a blow's key poses in frame order with one pose
// a frame and its way back to the stance, its marks over each strike; a gathering's strike
// poses and marks among its keys; the strike boxes and marks of a fighter's vocabulary at
// its own sizes and colours; a wall chaser's crash with its hit box or none.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BlowArt.h"
#include "MarkSet.h"
#include "StrikeSet.h"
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

TEST(BlowArtTest, AGatheringsStrikesRaiseTheirPoseAmongItsKeysWithTheirMarks) {
    const Pose stance{.lean = 1}, gather{.lean = 2}, raised{.lean = 3};
    const kit::Gathering plain{.length = 30, .strikes = {{.id = "a", .from = 4, .to = 8}}, .stance = stance, .gather = gather};
    const auto bare = kit::gatherArt(plain);
    std::vector<int> frames;
    for (const auto& [f, pose] : bare.poses) frames.push_back(f);
    EXPECT_EQ(frames, (std::vector<int>{0, 4, 26, 29})) << "without a strike pose only the gathering's keys";
    EXPECT_TRUE(bare.marks.empty());
    ASSERT_EQ(bare.underMarks.size(), 1u);

    kit::Gathering raising = plain;
    raising.length = 8;  // its release key falls before frame 5 and is held there
    raising.strikes = {{.id = "a", .from = 2, .to = 3}, {.id = "b", .from = 4, .to = 6}};
    raising.strikePose = raised;
    raising.mark = [](const kit::Strike& s, size_t) { return Mark{.from = s.from, .to = s.to + 3}; };
    const auto art = kit::gatherArt(raising);
    frames.clear();
    for (const auto& [f, pose] : art.poses) frames.push_back(f);
    EXPECT_EQ(frames, (std::vector<int>{0, 2, 4, 5, 7}));
    EXPECT_EQ(art.poses[1].second, raised);
    EXPECT_EQ(art.poses[2].second, gather) << "the gathering's own key wins over a strike on its frame";
    ASSERT_EQ(art.marks.size(), 2u);
    EXPECT_EQ(art.marks[1].to, 9);
    EXPECT_EQ(art.strikes.size(), 2u);
}

TEST(StrikeSetTest, EachStrikeSitsOnItsJointAtTheSetsSizeUnlessGivenOne) {
    using J = kit::Figure::Joint;
    const kit::StrikeSet set({.hand = {56, 44}, .foot = {60, 50}, .palms = {100, 80}});
    // A staff's set: the blow around the figure on the hip, sweeps a little under it.
    const kit::StrikeSet staff({.sweep = {150, 110}, .aroundAhead = 0, .sweepDy = -10});
    // A sword's set: its blade's box a fixed way back from the tip, kicks ahead of the
    // foot, sweeps from a gap ahead of the hip.
    const kit::StrikeSet sword({.foot = {110, 40}, .blade = {70, 50}, .bladeBack = 15, .footAhead = 20, .sweepGap = 5});
    struct Row {
        kit::Strike strike;
        J joint;
        double w, h, dx, dy;
    };
    for (const auto& [strike, joint, w, h, dx, dy] :
         {Row{set.fist("k1", 2, 4), J::HandFront, 56, 44, 0, 0}, Row{set.fist("k1", 2, 4, 80, 0), J::HandFront, 80, 44, 0, 0},
          Row{set.foot("k2", 2, 4), J::FootFront, 60, 50, 0, 0}, Row{set.knee("k3", 2, 4), J::KneeFront, 56, 56, 0, 0},
          Row{set.backFist("k4", 2, 4), J::HandBack, 70, 60, 0, 0}, Row{set.tip("k5", 2, 4), J::WeaponTip, 90, 70, 0, 0},
          Row{set.blade("k8", 2, 4, 80, 60), J::WeaponTip, 80, 60, -20, 0},
          Row{set.palms("k6", 2, 4), J::HandFront, 100, 80, 25, 0}, Row{set.palms("k6", 2, 4, 120, 90), J::HandFront, 120, 90, 30, 0},
          Row{set.around("k7", 2, 4), J::Hip, 220, 150, 40, 0}, Row{set.sweep("k9", 2, 4), J::Hip, 150, 110, 75, 0},
          Row{set.sweep("k9", 2, 4, 80, 70, 40), J::Hip, 80, 70, 40, 40},
          Row{staff.around("s1", 2, 4, 160, 120, -60), J::Hip, 160, 120, 0, -60},
          Row{staff.sweep("s2", 2, 4), J::Hip, 150, 110, 75, -10}, Row{staff.sweep("s2", 2, 4, 130, 0, 20), J::Hip, 130, 110, 65, 20},
          Row{staff.sweep("s2", 2, 4, 0, 0, 0), J::Hip, 150, 110, 75, 0},
          Row{sword.blade("b1", 2, 4), J::WeaponTip, 70, 50, -15, 0}, Row{sword.blade("b1", 2, 4, 90, 0), J::WeaponTip, 90, 50, -15, 0},
          Row{sword.foot("b2", 2, 4), J::FootFront, 110, 40, 20, 0}, Row{sword.sweep("b3", 2, 4, 80, 80), J::Hip, 80, 80, 45, 0}}) {
        EXPECT_EQ(strike.joint, joint) << strike.id;
        EXPECT_EQ(strike.w, w) << strike.id;
        EXPECT_EQ(strike.h, h) << strike.id;
        EXPECT_EQ(strike.dx, dx) << strike.id << " " << strike.w;
        EXPECT_EQ(strike.dy, dy) << strike.id << " " << strike.w;
        EXPECT_EQ(strike.from, 2);
        EXPECT_EQ(strike.to, 4);
    }
}

TEST(MarkSetTest, MarksTakeTheSetsPlacesAndColoursUnlessGivenTheirOwn) {
    const kit::MarkSet set({.color = 0xAA0000, .burstFrames = 6, .slash = {.x = 45, .y = -60, .size = 50, .color = 0x00AA00},
                            .aura = {.y = -65, .size = 48}});
    const Mark burst = set.burst(10, 60, -70, 40);
    EXPECT_EQ(burst.kind, Mark::Kind::Blast);
    EXPECT_EQ(burst.to, 16);
    EXPECT_EQ(burst.color, 0xAA0000u);
    EXPECT_EQ(set.burst(10, 60, -70, 40, 0x000000).color, 0u) << "black is a colour of its own";
    const Mark slash = set.slash(3, 7, -20);
    EXPECT_EQ(slash.kind, Mark::Kind::Slash);
    EXPECT_EQ(slash.x, 45);
    EXPECT_EQ(slash.size, 50);
    EXPECT_EQ(slash.angle, -20);
    EXPECT_EQ(slash.color, 0x00AA00u);
    EXPECT_EQ(set.slash(3, 7, -20, 80).size, 80);
    const Mark aura = set.aura(1, 30);
    EXPECT_EQ(aura.kind, Mark::Kind::Aura);
    EXPECT_EQ(aura.y, -65);
    EXPECT_EQ(aura.color, 0xAA0000u) << "an aura without a colour of its place takes the set's";
    EXPECT_EQ(set.aura(1, 30, 0x0000AA).color, 0x0000AAu);
    EXPECT_EQ(set.slash(3, 7, -20, 0, 0xAA0000).color, 0xAA0000u) << "a colour at the call wins over the place's";
    const Mark spark = set.spark(10, 40, -10, 50);
    EXPECT_EQ(spark.kind, Mark::Kind::Spark);
    EXPECT_EQ(spark.to, 14) << "a spark lasts the set's spark frames, not its burst frames";
    EXPECT_EQ(spark.color, 0xAA0000u);
    const Mark trail = set.trail(2, 10);
    EXPECT_EQ(trail.kind, Mark::Kind::Shadow);
    EXPECT_EQ(trail.x, -50);
    EXPECT_EQ(trail.to, 10);
    EXPECT_EQ(trail.color, 0xAA0000u);
    const kit::MarkSet dusk({.trail = {.x = -30, .y = -60, .size = 70, .color = 0x202040}});
    EXPECT_EQ(dusk.trail(2, 10).x, -30);
    EXPECT_EQ(dusk.trail(2, 10).size, 70);
    EXPECT_EQ(dusk.trail(2, 10).color, 0x202040u);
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
