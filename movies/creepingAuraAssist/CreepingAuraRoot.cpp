/*
 * Drives the monk's walk, the release at its end and a row of short hit boxes on one timeline,
 * without a separate clip. The boxes open every 10 frames from 24 to 314 and go on through the
 * release until just before endAct at 318. Their area reaches 50 to either side of him and 120 up
 * from the floor.
 */
#include "CreepingAuraRoot.h"

#include "RootMovie.h"

namespace creepingAura {

using kit::Mark;
using kit::Pose;

CreepingAuraRoot::CreepingAuraRoot()
    : AssistRoot(322, {
          {"fsatm", 2, 4, 2, 0, 300, 0, false},
          {"xztzatm", 50, 4, 10, 0, 2500, 0, true},
      }) {
    // The walk starts on the frame of the first step pose, so legs and motion begin together; no
    // later script here sets another speed.
    at(23, ctrl.move(1.5, 0));
    // Falls on the same frame as the Blast and Petals marks, so the three have to be moved
    // together.
    at(300, ctrl.effect.shine(0x906038));
    at(318, ctrl.endAct());

    Pose pray{.lean = 5, .head = 10, .armFront = {70, 100}, .armBack = {60, 105}, .legFront = {10, 5}, .legBack = {-10, 5}, .glow = 1};
    Pose stepA{.lean = 8, .head = 10, .armFront = {70, 100}, .armBack = {60, 105}, .legFront = {25, 20}, .legBack = {-15, 10}, .glow = 1, .cloak = 10};
    Pose stepB{.lean = 8, .head = 10, .armFront = {70, 100}, .armBack = {60, 105}, .legFront = {-10, 10}, .legBack = {20, 20}, .glow = 1, .cloak = 5};
    Pose release{.lean = -10, .head = -15, .armFront = {150, 20}, .armBack = {-150, -20}, .legFront = {20, 10}, .legBack = {-20, 10}, .glow = 1, .cloak = 30};
    kit::PoseTrack track{{2, Pose::stand()}, {20, pray}};
    // The two steps swap the legs while the praying arms stay still. The last pass, f = 283, sets
    // stepB at 293, ahead of pray at 298; one more pass would start at 303 and land among the
    // release keys.
    for (int f = 23; f <= 290; f += 20) track.key(f, stepA).key(f + 10, stepB);
    track.key(298, pray).key(302, release).key(318, release).key(321, Pose::stand());
    art.actor({{.body = {.height = 108, .bulk = 1.25, .shoulders = 1.05, .hips = 1.2, .belly = 0.7},
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick},
                .hair = kit::Build::Hair::None, .headgear = kit::Build::Headgear::Hat,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Rope, .barefoot = true}},
               {.skin = 0xC8E0D0, .hair = 0x405048, .main = 0x3A7A5A, .second = 0xB8A060, .trim = 0xE0F0A0, .eye = 0x20A070,
                .glow = 0x70FFB0}},
              track);
    art.underMark({.kind = Mark::Kind::Aura, .from = 20, .to = 320, .x = 0, .y = -55, .size = 55, .color = 0x70FFB0});
    art.mark({.kind = Mark::Kind::Blast, .from = 300, .to = 310, .x = 0, .y = -60, .size = 90, .color = 0x70FFB0});
    art.mark({.kind = Mark::Kind::Petals, .from = 300, .to = 318, .x = 0, .y = -60, .size = 110, .color = 0x60C070});
    // The aura stings in pulses while it walks.
    for (int f = 24; f <= 314; f += 10) hitBox("fsatm", f, f + 1, {-50, -120, 100, 120});
}

}  // namespace creepingAura

RT_MOVIE(kit::RootMovie<creepingAura::CreepingAuraRoot>)
