/*
 * Lays out a 240-frame timeline with needles on frame 44, six puffs of mist from frame 120, and a
 * check on frame 208 that either sends play back to the mist or lets it run on to the cloud on
 * frame 211. The constructor schedules engine calls, poses, drawn marks and hit boxes separately,
 * and they meet only through equal frame numbers. The attack table also serves VenomCloudClip,
 * whose boxes name atm2 and atm3.
 */
#include "PoisonFollowRoot.h"

#include "RootMovie.h"
#include "VenomCloudClip.h"

namespace poisonFollow {

using kit::Mark;
using kit::Pose;

// No box of the root itself uses atm2; it is registered for the cloud and for the check on frame
// 208.
PoisonFollowRoot::PoisonFollowRoot()
    : AssistRoot(240, {
          {"atm1", 1, 3, 4, 0, 2000, 0, false},
          {"atm2", 1, 10, 0, 0, 0, 0, false},
          {"atm3", 5, 10, 1, 0, 2000, 0, false},
      }) {
    const kit::Child cloud = kit::child<VenomCloudClip>("bsmc");
    // The text must match the one given to justHit below, which uses it as its jump target.
    labels({{120, "中毒"}});
    at(2, ctrl.effect.bisha(false));
    at(7, ctrl.effect.endBisha());
    at(44, ctrl.effect.shine(0x906038));
    // This has to come before frame 211: a jump back to 120 repeats the mist and puts off the
    // cloud until a later pass gets through the check.
    at(208, ctrl.justHit("atm2", "中毒"));
    at(211, ctrl.addAttacker(cloud, {.x = kit::following(0), .y = kit::following(0), .gravity = false}));

    Pose brew{.lean = 15, .head = 15, .armFront = {60, 80}, .armBack = {40, 90}, .legFront = {20, 10}, .legBack = {-20, 10}, .glow = 0.6};
    Pose throwBack{.lean = -12, .armFront = {-120, 30}, .armBack = {-40, 40}, .legFront = {30, 20}, .legBack = {-40, 30}, .weapon = -30, .cloak = 10};
    Pose throwOut{.lean = 30, .armFront = {95, 0}, .armBack = {-60, 30}, .legFront = {55, 40}, .legBack = {-40, 10}, .weapon = 10, .cloak = 35, .face = kit::Expression::Fierce};
    Pose blow{.lean = 20, .head = 10, .armFront = {80, 60}, .armBack = {70, 70}, .legFront = {40, 25}, .legBack = {-30, 15}, .glow = 0.4, .open = 1};
    Pose setCloud{.lean = 25, .armFront = {110, 10}, .armBack = {100, 20}, .legFront = {45, 30}, .legBack = {-35, 10}, .glow = 1, .open = 1};
    kit::PoseTrack track{{2, brew}, {8, brew}, {36, brew}, {40, throwBack}, {44, throwOut}, {52, Pose::guard()}, {60, brew}};
    // Six sprays, on 120, 135, 150, 165, 180 and 195. Each takes keys at f - 4, f and f + 6, so
    // the spray on 120 ends its poses on 126, before the next one starts on 131.
    for (int f = 120; f <= 195; f += 15) track.key(f - 4, brew).key(f, blow).key(f + 6, Pose::guard());
    track.key(206, brew).key(211, setCloud).key(222, setCloud).key(232, Pose::stand());
    art.actor({{.body = {.height = 112, .bulk = 0.85, .head = 1, .legs = 1.02, .shoulders = 0.9, .hips = 1.05},
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None, .cover = kit::Face::Cover::Mask},
                .hair = kit::Build::Hair::Ponytail,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Short, .belt = kit::Costume::Belt::Rope, .collar = kit::Costume::Collar::High, .boots = true},
                .ears = kit::Build::Ears::Pointed, .tail = kit::Build::Tail::Lizard, .weapon = kit::Build::Weapon::Daggers, .weaponLength = 18},
               {.skin = 0x9AB088, .hair = 0x203018, .main = 0x3A5030, .second = 0x202818, .trim = 0xA0D050, .weapon = 0xC8F060,
                .eye = 0xC8F060, .glow = 0xA0E050}},
              track);
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 7, .x = 0, .y = -50, .size = 50, .color = 0xA0E050});
    art.mark({.kind = Mark::Kind::Shards, .from = 44, .to = 50, .x = 140, .y = -60, .size = 90, .color = 0xC8F060});
    for (int f = 120; f <= 195; f += 15)
        art.mark({.kind = Mark::Kind::Smoke, .from = f, .to = f + 8, .x = 140, .y = -60, .size = 100, .color = 0x78B040});

    // The needles and the mist carry far ahead of her.
    hitBox("atm1", 44, 46, {20, -110, 250, 100});
    // Uses the same start, limit and step as the pose and smoke loops above; change all three
    // together or the mist will hit when none is seen.
    for (int f = 120; f <= 195; f += 15) hitBox("atm3", f, f + 1, {30, -120, 240, 120});
}

}  // namespace poisonFollow

RT_MOVIE(kit::RootMovie<poisonFollow::PoisonFollowRoot>)
