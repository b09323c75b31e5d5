/*
 * Plays a 40-frame drum performance with two beats that do different jobs: the one on frame 11
 * fills the caller's gauge, the one on frame 28 carries the only hit box. Poses, marks and effects
 * are tied to these beats by frame number alone.
 */
#include "QiBoostRoot.h"

#include "RootMovie.h"

namespace qiBoost {

using kit::Mark;
using kit::Pose;

QiBoostRoot::QiBoostRoot()
    : AssistRoot(40, {
          {"atm1", 50, 5, 0, 0, 2000, 0, false},
      }) {
    // The gauge comes 17 frames before the blow, so it does not depend on the blow landing.
    at(11, ctrl.ownerMachine.addQi(200));

    Pose windUp{.lean = -10, .head = -5, .armFront = {165, 30}, .armBack = {150, 40}, .legFront = {30, 20}, .legBack = {-30, 15},
                .weapon = 20, .glow = 0.5};
    Pose beat{.lean = 25, .head = 10, .armFront = {70, 10}, .armBack = {60, 20}, .legFront = {40, 35}, .legBack = {-35, 15},
              .weapon = 60, .glow = 1, .face = kit::Expression::Fierce};
    // The track reaches the beat pose on 11 and again on 28, with a wind-up on 24 between them.
    art.actor({{.body = kit::Body::squat(),
                .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
                .hair = kit::Build::Hair::Mohawk, .headgear = kit::Build::Headgear::Band,
                .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Rope,
                            .barefoot = true, .stripes = true},
                .weapon = kit::Build::Weapon::Hammer, .weaponLength = 34},
               {.skin = 0xB87848, .hair = 0xE04818, .main = 0xE07820, .second = 0x5A2A10, .trim = 0xF8D040, .weapon = 0xC89860,
                .eye = 0x301000, .glow = 0xFF9020, .metal = 0x806040}},
              {{2, windUp}, {11, beat}, {18, beat}, {24, windUp}, {28, beat}, {34, Pose::guard()}, {39, Pose::stand()}});
    // The ring and the flame mark the gauge beat and hurt nobody.
    art.mark({.kind = Mark::Kind::Ring, .from = 11, .to = 18, .x = 40, .y = -40, .size = 80, .color = 0xFF9020});
    art.mark({.kind = Mark::Kind::Flame, .from = 11, .to = 30, .x = -30, .y = -60, .size = 55, .color = 0xFFC040});
    // The blast opens on the same frame as the hit box, which reaches from 10 to 100 ahead and up
    // to 100 high.
    art.mark({.kind = Mark::Kind::Blast, .from = 28, .to = 32, .x = 50, .y = -40, .size = 60, .color = 0xFF9020});

    // The drum's shock wave in front of it.
    hitBox("atm1", 28, 30, {10, -100, 90, 100});
}

}  // namespace qiBoost

RT_MOVIE(kit::RootMovie<qiBoost::QiBoostRoot>)
