// The fighters' shared art and wall chaser: a blow's key poses in frame order with one pose
// a frame and its way back to the stance, its marks over each strike; a swing's strike poses
// between its ready pose and its end; a gathering's strike
// poses and marks among its keys; a fighter's blow look: its marks in turn and in its tints,
// its air pose, its gathering's aura and strike marks; the strike boxes and marks of a
// fighter's vocabulary at its own sizes and colours; a wall chaser's crash with its hit box
// or none.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BlowArt.h"
#include "BlowSet.h"
#include "MarkSet.h"
#include "StrikeSet.h"
#include "WallChaser.h"
#include "KitRuntime.h"

namespace {

using kit::Mark;
using kit::Pose;

TEST(BlowArtTest, KeyPosesRunInFrameOrderOneAFrameAndBackToTheStance) {
    // The poses differ only in their lean, which is enough to tell by comparison which one a key
    // holds.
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
    // Each wind-up comes two frames before its strike: 3 - 2 = 1 and 8 - 2 = 6. The strikes add
    // their first and last frames, 3, 6, 8 and 10, and the stance holds both ends, 0 and 20 - 1 =
    // 19. Frame 6 is asked for twice but appears once.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 3, 6, 8, 10, 19}));
    // Index 3 is frame 6, the one that both the first strike's end and the second's wind-up claim.
    EXPECT_EQ(art.poses[3].second, hit) << "the strike's own pose wins over the next wind-up";
    EXPECT_EQ(art.poses.back().second, stance);
    ASSERT_EQ(art.marks.size(), 2u);
    // The mark function also receives the strike's index, so the second strike, index 1, gets 30
    // where the first gets -30.
    EXPECT_EQ(art.marks[1].angle, 30);
    ASSERT_EQ(art.strikes.size(), 2u);
    EXPECT_EQ(art.strikes[1].id, "b");
}

TEST(BlowArtTest, AGatheringsStrikesRaiseTheirPoseAmongItsKeysWithTheirMarks) {
    const Pose stance{.lean = 1}, gather{.lean = 2}, raised{.lean = 3};
    // Neither a strike pose nor a mark function is set, so the strike adds no key and no mark of
    // its own.
    const kit::Gathering plain{.length = 30, .strikes = {{.id = "a", .from = 4, .to = 8}}, .stance = stance, .gather = gather};
    const auto bare = kit::gatherArt(plain);
    std::vector<int> frames;
    for (const auto& [f, pose] : bare.poses) frames.push_back(f);
    // The gathering's own keys are frame 4, the release four frames before the length (30 - 4 =
    // 26), and the two ends, 0 and 29.
    EXPECT_EQ(frames, (std::vector<int>{0, 4, 26, 29})) << "without a strike pose only the gathering's keys";
    EXPECT_TRUE(bare.marks.empty());
    // The mark under the figure belongs to the gathering itself, so it is there even when the
    // strikes have no marks.
    ASSERT_EQ(bare.underMarks.size(), 1u);

    // A copy, so the stance and the gathering pose stay as above and only the fields set below
    // differ.
    kit::Gathering raising = plain;
    raising.length = 8;  // its release key falls before frame 5 and is held there
    raising.strikes = {{.id = "a", .from = 2, .to = 3}, {.id = "b", .from = 4, .to = 6}};
    raising.strikePose = raised;
    raising.mark = [](const kit::Strike& s, size_t) { return Mark{.from = s.from, .to = s.to + 3}; };
    const auto art = kit::gatherArt(raising);
    frames.clear();
    for (const auto& [f, pose] : art.poses) frames.push_back(f);
    // The release would fall on 8 - 4 = 4, so it is held at 5, after the gathering's key. Strike a
    // adds frame 2; strike b begins on frame 4, which is already taken. The last frame is 7.
    EXPECT_EQ(frames, (std::vector<int>{0, 2, 4, 5, 7}));
    EXPECT_EQ(art.poses[1].second, raised);
    EXPECT_EQ(art.poses[2].second, gather) << "the gathering's own key wins over a strike on its frame";
    ASSERT_EQ(art.marks.size(), 2u);
    // Strike b ends on frame 6 and its mark on 6 + 3 = 9. That is past the move's last frame, 7:
    // the mark's span is kept as the function gave it.
    EXPECT_EQ(art.marks[1].to, 9);
    EXPECT_EQ(art.strikes.size(), 2u);
}

TEST(BlowArtTest, ASwingsStrikePosesStartAFrameEarlyButNeverBeforeTheReadyPoseOrThePreviousStrike) {
    const Pose stance{.lean = 1}, ready{.lean = 2}, hit{.lean = 3};
    const auto art = kit::swingArt({.length = 20,
                                    .strikes = {{.id = "a", .from = 1, .to = 5}, {.id = "b", .from = 6, .to = 8}, {.id = "c", .from = 12, .to = 13}},
                                    .stance = stance,
                                    .ready = ready,
                                    .readyAt = 2,
                                    .hit = hit,
                                    .mark = [](const kit::Strike& s) { return Mark{.from = s.from, .to = s.to}; }});
    std::vector<int> frames;
    for (const auto& [f, pose] : art.poses) frames.push_back(f);
    // A strike pose starts one frame before the strike. For a that would be 0, before the ready
    // pose on 2, so it moves to 3; for b it would be 5, where a ends, so it moves to 6; c has room
    // and starts on 11. Each strike's last frame, 5, 8 and 13, is a key as well.
    EXPECT_EQ(frames, (std::vector<int>{0, 2, 3, 5, 6, 8, 11, 13, 19}));
    EXPECT_EQ(art.poses[1].second, ready);
    EXPECT_EQ(art.poses[2].second, hit);
    EXPECT_EQ(art.poses.back().second, stance);
    ASSERT_EQ(art.marks.size(), 3u);
    EXPECT_EQ(art.marks[2].from, 12);
    // The strike ends on 12 in a move of 10 frames. The closing key can't stay on frame 9, inside
    // the strike, so it goes to 12 + 1 = 13. No mark function is given, so there are no marks.
    const auto late = kit::swingArt({.length = 10, .strikes = {{.id = "a", .from = 8, .to = 12}}, .stance = stance, .hit = hit});
    EXPECT_EQ(late.poses.back().first, 13) << "a strike past the move's end is left from the frame after it";
    EXPECT_TRUE(late.marks.empty());
}

// A fighter whose Moves take their blows from a look: sparks and bursts by turns, a
// violet air blow, a gathering with a strike mark of its own colour.
struct LookedMoves : kit::BlowMoves<LookedMoves> {
    // The base takes this type as its parameter and builds the blows from this look through static
    // calls, so no object is needed. The first mark and the gathering's mark name no colour and
    // fall back on the tint; the second mark brings its own.
    static kit::BlowLook blowLook() {
        return {.stance = Pose{.lean = 1},
                .windUp = Pose{.lean = 2},
                .air = Pose{.lean = 4},
                .tint = 0xAA0000,
                .airTint = 0x6600AA,
                .marks = {{.kind = Mark::Kind::Spark, .x = 70, .y = -70, .size = 60, .angle = -20},
                          {.kind = Mark::Kind::Blast, .x = 60, .size = 40, .past = 2, .color = 0x00AA00}},
                .gather = Pose{.lean = 5},
                .auraY = -74,
                .auraSize = 84,
                .gatherMark = kit::SpanMark{.kind = Mark::Kind::Blast, .size = 70, .past = 3}};
    }
};

TEST(BlowSetTest, ABlowsMarksGoInTurnInTheLooksTintsAndItsAirAndGatheringFollowTheLook) {
    const Pose hit{.lean = 3};
    // Three strikes share two marks, so the third strike comes back to the first mark.
    const auto art = LookedMoves::blow(20, {{.id = "a", .from = 3, .to = 5}, {.id = "b", .from = 8, .to = 9}, {.id = "c", .from = 12, .to = 13}}, hit);
    ASSERT_EQ(art.marks.size(), 3u);
    EXPECT_EQ(art.marks[0].kind, Mark::Kind::Spark);
    // The strike ends on 5 and this mark sets no `past`, so one frame is added: 5 + 1 = 6. The
    // second mark sets 2, which gives 9 + 2 = 11.
    EXPECT_EQ(art.marks[0].to, 6) << "a mark lasts its own frames past the strike";
    EXPECT_EQ(art.marks[0].color, 0xAA0000u);
    EXPECT_EQ(art.marks[1].kind, Mark::Kind::Blast);
    EXPECT_EQ(art.marks[1].to, 11);
    EXPECT_EQ(art.marks[1].color, 0x00AA00u) << "a mark's own colour wins over the tint";
    EXPECT_EQ(art.marks[2].kind, Mark::Kind::Spark) << "the marks go round again";
    // A tint given with the blow replaces the look's, here for a mark that has no colour of its
    // own.
    EXPECT_EQ(LookedMoves::blow(20, {{.id = "a", .from = 3, .to = 5}}, hit, 0x0000AA).marks[0].color, 0x0000AAu);
    EXPECT_EQ(art.poses.front().second, (Pose{.lean = 1}));

    // In the air there is no stance to return to: the blow starts and ends in the look's air pose.
    const auto air = LookedMoves::airBlow(20, {{.id = "a", .from = 3, .to = 5}}, hit);
    EXPECT_EQ(air.poses.front().second, (Pose{.lean = 4}));
    EXPECT_EQ(air.poses.back().second, (Pose{.lean = 4}));
    EXPECT_EQ(air.marks[0].color, 0x6600AAu) << "an air blow's marks in the air tint";

    // A gathering draws its aura under the figure once, and a mark over each strike, here one of
    // each.
    const auto gathering = LookedMoves::charge(30, {{.id = "g", .from = 6, .to = 8}});
    ASSERT_EQ(gathering.underMarks.size(), 1u);
    EXPECT_EQ(gathering.underMarks[0].y, -74);
    EXPECT_EQ(gathering.underMarks[0].size, 84);
    EXPECT_EQ(gathering.underMarks[0].color, 0xAA0000u) << "an aura without a colour of its own takes the tint";
    // With no strikes the aura is still there, and a tint given at the call reaches it.
    EXPECT_EQ(LookedMoves::charge(30, {}, 0x0000AA).underMarks[0].color, 0x0000AAu);
    ASSERT_EQ(gathering.marks.size(), 1u);
    // The gathering's mark outlasts its strike by its own `past`: 8 + 3 = 11.
    EXPECT_EQ(gathering.marks[0].to, 11);
    EXPECT_EQ(gathering.marks[0].color, 0xAA0000u);
    // The same blows can be had from an object holding a look. An empty look has no marks to take
    // turns, which must give none instead of failing.
    EXPECT_TRUE(kit::BlowSet({}).blow(20, {{.id = "a", .from = 3, .to = 5}}, hit).marks.empty()) << "a look without marks marks nothing";
    // andBack() gives the mark and then its mirror with the angle negated, for a swing one way and
    // back.
    const auto toAndFro = kit::SpanMark{.angle = -30}.andBack();
    ASSERT_EQ(toAndFro.size(), 2u);
    EXPECT_EQ(toAndFro[0].angle, -30);
    EXPECT_EQ(toAndFro[1].angle, 30);
}

TEST(StrikeSetTest, EachStrikeSitsOnItsJointAtTheSetsSizeUnlessGivenOne) {
    using J = kit::Figure::Joint;
    // Sizes left out here keep the set's defaults, which the rows below pin down too: 56 by 56 for
    // a knee, 90 by 70 for a weapon's tip, 220 by 150 for the blow around the figure.
    const kit::StrikeSet set({.hand = {56, 44}, .foot = {60, 50}, .palms = {100, 80}});
    // A staff's set: the blow around the figure on the hip, sweeps a little under it.
    const kit::StrikeSet staff({.sweep = {150, 110}, .aroundAhead = 0, .sweepDy = -10});
    // A sword's set: its blade's box a fixed way back from the tip, kicks ahead of the
    // foot, sweeps from a gap ahead of the hip.
    const kit::StrikeSet sword({.foot = {110, 40}, .blade = {70, 50}, .bladeBack = 15, .footAhead = 20, .sweepGap = 5});
    // A big brawler's set: punches ahead of the hand, its blow around the figure above the hip.
    const kit::StrikeSet brawler({.hand = {120, 100}, .handAhead = 20, .aroundAhead = 60, .aroundDy = -40});
    // Offsets left out keep their defaults: this set names no sweep, blade or knee, and the rows
    // check only what it changes.
    struct Row {
        // A row pairs a strike built by a set with the joint, size and offset it must come out
        // with.
        kit::Strike strike;
        J joint;
        double w, h, dx, dy;
    };
    // A width or height of 0 means the set's own: fist(80, 0) is 80 by 44. A vertical offset of 0
    // is a real value, so staff.sweep(0, 0, 0) keeps the size 150 by 110 but drops the set's -10.
    // A sweep sits half its width ahead plus the gap: 130 / 2 = 65 for the staff, 80 / 2 + 5 = 45
    // for the sword. The palms sit a quarter of their width ahead: 100 / 4 = 25.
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
          Row{sword.foot("b2", 2, 4), J::FootFront, 110, 40, 20, 0}, Row{sword.sweep("b3", 2, 4, 80, 80), J::Hip, 80, 80, 45, 0},
          Row{brawler.fist("g1", 2, 4), J::HandFront, 120, 100, 20, 0}, Row{brawler.around("g2", 2, 4), J::Hip, 220, 150, 60, -40},
          Row{brawler.around("g2", 2, 4, 0, 0, 0), J::Hip, 220, 150, 60, 0}}) {
        EXPECT_EQ(strike.joint, joint) << strike.id;
        EXPECT_EQ(strike.w, w) << strike.id;
        EXPECT_EQ(strike.h, h) << strike.id;
        // Several rows share an id, so the width is printed as well to help find the row that
        // failed.
        EXPECT_EQ(strike.dx, dx) << strike.id << " " << strike.w;
        EXPECT_EQ(strike.dy, dy) << strike.id << " " << strike.w;
        // The frames pass through unchanged, whatever the set does with size and place.
        EXPECT_EQ(strike.from, 2);
        EXPECT_EQ(strike.to, 4);
    }
}

TEST(MarkSetTest, MarksTakeTheSetsPlacesAndColoursUnlessGivenTheirOwn) {
    // The set names no spark, trail or ring, so the checks on those below pin the defaults.
    const kit::MarkSet set({.color = 0xAA0000, .burstFrames = 6, .slash = {.x = 45, .y = -60, .size = 50, .color = 0x00AA00},
                            .aura = {.y = -65, .size = 48}});
    // A burst is given its first frame, place and size; its end comes from the set: 10 + 6 = 16.
    const Mark burst = set.burst(10, 60, -70, 40);
    EXPECT_EQ(burst.kind, Mark::Kind::Blast);
    EXPECT_EQ(burst.to, 16);
    EXPECT_EQ(burst.color, 0xAA0000u);
    // Black is 0, so a missing colour can't be marked by 0: that would turn a black burst into the
    // set's red.
    EXPECT_EQ(set.burst(10, 60, -70, 40, 0x000000).color, 0u) << "black is a colour of its own";
    const Mark slash = set.slash(3, 7, -20);
    EXPECT_EQ(slash.kind, Mark::Kind::Slash);
    EXPECT_EQ(slash.x, 45);
    EXPECT_EQ(slash.size, 50);
    EXPECT_EQ(slash.angle, -20);
    // The slash's place has its own colour, which wins over the set's. The aura's place below has
    // none and takes the set's.
    EXPECT_EQ(slash.color, 0x00AA00u);
    EXPECT_EQ(set.slash(3, 7, -20, 80).size, 80);
    const Mark aura = set.aura(1, 30);
    EXPECT_EQ(aura.kind, Mark::Kind::Aura);
    EXPECT_EQ(aura.y, -65);
    EXPECT_EQ(aura.color, 0xAA0000u) << "an aura without a colour of its place takes the set's";
    EXPECT_EQ(set.aura(1, 30, 0x0000AA).color, 0x0000AAu);
    // Here 0 stands for the place's own size, which lets the call give a colour without giving a
    // size.
    EXPECT_EQ(set.slash(3, 7, -20, 0, 0xAA0000).color, 0xAA0000u) << "a colour at the call wins over the place's";
    const Mark spark = set.spark(10, 40, -10, 50);
    EXPECT_EQ(spark.kind, Mark::Kind::Spark);
    // The set leaves the spark's length at its default of 4 frames: 10 + 4 = 14, where the set's
    // burst frames would give 16.
    EXPECT_EQ(spark.to, 14) << "a spark lasts the set's spark frames, not its burst frames";
    EXPECT_EQ(spark.color, 0xAA0000u);
    // A trail and a ring take their last frame from the call, as a slash does; no length is added.
    const Mark trail = set.trail(2, 10);
    EXPECT_EQ(trail.kind, Mark::Kind::Shadow);
    EXPECT_EQ(trail.x, -50);
    EXPECT_EQ(trail.to, 10);
    EXPECT_EQ(trail.color, 0xAA0000u);
    const Mark ring = set.ring(4, 9);
    EXPECT_EQ(ring.kind, Mark::Kind::Ring);
    EXPECT_EQ(ring.y, -60);
    EXPECT_EQ(ring.size, 60);
    EXPECT_EQ(ring.color, 0xAA0000u);
    EXPECT_EQ(set.ring(4, 9, 110, 0x0000AA).size, 110);
    EXPECT_EQ(set.ring(4, 9, 110, 0x0000AA).color, 0x0000AAu);
    EXPECT_EQ(set.trail(2, 10, 150).size, 150) << "a trail's size at the call wins";
    // With a trail of its own the set's place, size and colour replace the defaults seen above,
    // such as x at -50.
    const kit::MarkSet dusk({.trail = {.x = -30, .y = -60, .size = 70, .color = 0x202040}});
    EXPECT_EQ(dusk.trail(2, 10).x, -30);
    EXPECT_EQ(dusk.trail(2, 10).size, 70);
    EXPECT_EQ(dusk.trail(2, 10).color, 0x202040u);
}

TEST(WallChaserTest, ItsCrashCarriesItsHitBoxOrNone) {
    kitRuntime();
    // Made with no options, the chaser has a hit box by default; naming another one replaces it
    // instead of adding to it.
    EXPECT_EQ(kit::WallChaser().hitBoxNames(), (std::set<std::string>{"czh3bs20atm"}));
    EXPECT_EQ(kit::WallChaser(kit::Chase{.hitBox = "b17atm"}).hitBoxNames(), (std::set<std::string>{"b17atm"}));
    // An explicit nullopt is not the same as leaving the field out: it asks for no box, where
    // leaving it out gives the default one.
    const kit::WallChaser bare(kit::Chase{.hitBox = std::nullopt});
    EXPECT_TRUE(bare.hitBoxNames().empty());
    // The clip without a box must still pass the kit's timeline check, so its timeline can't name
    // a child that was never placed.
    EXPECT_TRUE(bare.timelineProblems().empty());
}

}  // namespace
