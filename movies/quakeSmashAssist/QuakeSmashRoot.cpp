/*
 * Packs two hammer blows into 26 frames: the first lands on 9 with a flash and a screen shake, the
 * second on 14 with twice the power. Each blow is a smash pose, a drawn mark and a hit box that
 * share a starting frame.
 */
#include "QuakeSmashRoot.h"

#include "RootMovie.h"

namespace quakeSmash {

using kit::Mark;
using kit::Pose;

QuakeSmashRoot::QuakeSmashRoot()
    : AssistRoot(26, {
          {"atm1", 20, 2, 0, 0, 600, 0, false},
          {"atm2", 40, 3, 0, 0, 2000, 0, false},
      }) {
    at(2, ctrl.effect.bisha(false));
    // The super effect closes on 8, one frame before the first blow.
    at(8, ctrl.effect.endBisha());
    at(9, ctrl.effect.shine(0x906038), ctrl.effect.shake(5, 5));

    Pose lift{.lean = -15, .head = -10, .armFront = {175, 20}, .armBack = {165, 30}, .legFront = {25, 15}, .legBack = {-25, 15}, .weapon = 30, .glow = 1};
    Pose smash{.lean = 35, .head = 5, .armFront = {80, 10}, .armBack = {70, 20}, .legFront = {60, 80}, .legBack = {-30, 20}, .weapon = -50};
    // The hammer goes up again only on 13, between smash keys on 12 and 14, which makes the second
    // blow follow at once.
    art.actor({{.body = kit::Body::squat(), .face = {.brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Long},
                .hair = kit::Build::Hair::None, .headgear = kit::Build::Headgear::Band,
                .costume = {.lower = kit::Costume::Lower::Skirt, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Band, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Hammer, .weaponLength = 44},
               {.skin = 0xD09870, .hair = 0xE05A20, .main = 0x6A4028, .second = 0x502018, .trim = 0xF0A030, .weapon = 0x606870,
                .glow = 0xFF8040, .leather = 0x3A2418}},
              {{2, Pose::stand()}, {6, lift}, {8, lift}, {9, smash}, {12, smash}, {13, lift}, {14, smash}, {20, smash}, {25, Pose::stand()}});
    art.mark({.kind = Mark::Kind::Ring, .from = 9, .to = 16, .x = 90, .y = 0, .size = 120, .color = 0xFFA060});
    art.mark({.kind = Mark::Kind::Crack, .from = 14, .to = 24, .x = 90, .y = 0, .size = 100, .color = 0x705040});
    art.mark({.kind = Mark::Kind::Blast, .from = 14, .to = 19, .x = 90, .y = -10, .size = 55, .color = 0xFF8040});

    // The quake is low and long, from 20 to 180 ahead and 70 high.
    hitBox("atm1", 9, 11, {20, -70, 160, 70});
    // The second box is shorter but taller, from 30 to 170 ahead and 90 high, and opens two frames
    // after the first has closed.
    hitBox("atm2", 14, 17, {30, -90, 140, 90});
}

}  // namespace quakeSmash

RT_MOVIE(kit::RootMovie<quakeSmash::QuakeSmashRoot>)
