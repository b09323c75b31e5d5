/*
 * Casts 18 swarms, one every 6 frames from 44 to 146, each drawn as three sparks and given one hit
 * box. They alternate between the two sides and so between the two attack ids, which differ only
 * in the sign of hitx. The super screen closes at 38, before the first swarm, and the last box
 * ends at 149, just before endAct at 150.
 */
#include "CrossfireSwarmRoot.h"

#include "RootMovie.h"

namespace crossfireSwarm {

using kit::Mark;
using kit::Pose;

CrossfireSwarmRoot::CrossfireSwarmRoot()
    : AssistRoot(156, {
          {"ybatm", 6, 4, -2, 0, 200, 0, true},
          {"zbatm", 6, 4, 2, 0, 200, 0, true},
      }) {
    at(16, ctrl.effect.bisha(false));
    at(38, ctrl.effect.endBisha());
    at(44, ctrl.effect.shine(0x906038));
    at(150, ctrl.endAct());

    Pose chant{.lean = -4, .head = -8, .armFront = {120, 50}, .armBack = {-120, -30}, .legFront = {12, 5}, .legBack = {-12, 5}, .glow = 1, .cloak = 10};
    Pose castHigh{.lean = -8, .head = -12, .armFront = {165, 10}, .armBack = {-140, -20}, .legFront = {15, 5}, .legBack = {-15, 5}, .glow = 0.8, .cloak = 20};
    Pose castLow{.lean = 10, .armFront = {95, 10}, .armBack = {-100, 0}, .legFront = {25, 15}, .legBack = {-20, 5}, .glow = 0.8, .cloak = 15};
    kit::PoseTrack track{{2, Pose::stand()}, {16, chant}, {38, chant}, {44, castHigh}};
    // The beat of 12 frames is two swarms long, so castHigh falls on the front swarms (44, 56, 68)
    // and castLow on those from behind (50, 62, 74).
    for (int f = 50; f <= 146; f += 12) track.key(f, castLow).key(f + 6, castHigh);
    track.key(154, Pose::stand());
    art.actor({{.body = {.height = 100, .bulk = 0.8, .head = 1.1, .shoulders = 0.9, .hips = 1.1},
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None}, .hair = kit::Build::Hair::Long,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Rope, .collar = kit::Costume::Collar::Fur},
                .ears = kit::Build::Ears::Pointed, .wings = kit::Build::Wings::Feather, .weapon = kit::Build::Weapon::Orb},
               {.skin = 0xD8B8C8, .hair = 0xE8DCF8, .main = 0x502878, .second = 0x8A60B8, .trim = 0xE0D0FF, .eye = 0xE0A0FF,
                .glow = 0xB070FF}},
              track);
    // The swarms: from the front (zbatm, pushing on) and from behind (ybatm, pushing back).
    for (int f = 44; f <= 146; f += 6) {
        // Numbers the swarms from 0: f = 44 gives 0, the front; f = 50 gives 1, behind. The 44 and
        // the 6 must match the loop's start and step.
        bool front = (f - 44) / 6 % 2 == 0;
        // Each spark starts one frame later and 22 lower than the one before. The .0 in the x
        // values is needed: front is not a constant, and C++ rejects narrowing such an int to
        // double inside braces.
        for (int i = 0; i < 3; ++i)
            art.mark({.kind = Mark::Kind::Orb, .from = f + i, .to = f + i + 5, .x = front ? -40.0 : 260.0, .y = -95.0 + 22 * i,
                      .size = 13, .color = front ? 0xB070FFu : 0xFF70C0u, .toX = front ? 260.0 : -40.0, .toY = -75.0 + 18 * i});
        // The area is the same for both sides, x from 40 to 220, so only the id decides which way
        // the hit pushes.
        hitBox(front ? "zbatm" : "ybatm", f + 2, f + 3, {40, -100, 180, 80});
    }
}

}  // namespace crossfireSwarm

RT_MOVIE(kit::RootMovie<crossfireSwarm::CrossfireSwarmRoot>)
