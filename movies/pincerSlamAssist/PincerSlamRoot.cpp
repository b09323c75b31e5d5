/*
 * Plays one 54-frame assist, all set up in the constructor: a screen effect over frames 3 to 20,
 * five claw rakes starting from 22 to 38, and a ground slam on 44. Scripts, poses, marks and hit
 * boxes are separate lists tied together by frame numbers alone, so moving a blow means changing
 * it in each list. The names given to the boxes must match the attack names handed to the base
 * class.
 */
#include "PincerSlamRoot.h"

#include "RootMovie.h"

namespace pincerSlam {

using kit::Mark;
using kit::Pose;

PincerSlamRoot::PincerSlamRoot()
    : AssistRoot(54, {
          {"atm1", 5, 2, 3, 0, 500, 0, true},
          {"atm2", 5, 2, -3, 0, 500, 0, true},
          {"atm3", 10, 3, 10, 0, 3000, 1, false},
      }) {
    at(3, ctrl.effect.bisha(false));
    at(20, ctrl.effect.endBisha());
    at(44, ctrl.effect.shine(0x906038));

    Pose gather{.lean = -6, .head = -10, .armFront = {150, 40}, .armBack = {-150, -40}, .legFront = {25, 20}, .legBack = {-25, 20}, .glow = 1};
    // The two rake poses trade arms: armFront reaches out here (100, 0), armBack does in rakeIn
    // (95, 10).
    Pose rakeOut{.lean = 22, .armFront = {100, 0}, .armBack = {-40, 70}, .legFront = {45, 40}, .legBack = {-30, 10}, .cloak = 20};
    Pose rakeIn{.lean = 14, .armFront = {30, 90}, .armBack = {95, 10}, .legFront = {40, 35}, .legBack = {-25, 15}, .cloak = 10};
    Pose raise{.lean = -10, .head = -15, .armFront = {170, 10}, .armBack = {160, 20}, .legFront = {20, 10}, .legBack = {-20, 10}, .glow = 0.6};
    Pose slam{.lean = 40, .head = 10, .armFront = {70, 10}, .armBack = {60, 20}, .legFront = {80, 100}, .legBack = {-30, 30}, .cloak = 35};
    art.actor({{.body = {.height = 104, .bulk = 1.35, .legs = 0.8, .shoulders = 1.35, .arms = 1.25}, .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .fangs = true},
                .hair = kit::Build::Hair::Mane,
                .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Rope, .barefoot = true},
                .ears = kit::Build::Ears::Pointed, .tail = kit::Build::Tail::Cat, .weapon = kit::Build::Weapon::Claws, .weaponLength = 20},
               {.skin = 0xC88A5C, .hair = 0xB02818, .main = 0x7A4A26, .second = 0x3A2A20, .trim = 0xE0B030, .weapon = 0xF0E8D0,
                .eye = 0xD08010, .glow = 0xFFB040}},
              {{2, Pose::stand()}, {8, gather}, {20, gather}, {22, rakeOut}, {26, rakeIn}, {30, rakeOut}, {34, rakeIn},
               {38, rakeOut}, {41, raise}, {44, slam}, {50, slam}, {53, Pose::guard()}});
    // A slash starts with its rake pose and ends as the next one starts: 22 to 26, then 26 to 30.
    for (int f : {22, 30, 38}) art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f + 4, .x = 60, .y = -50, .size = 45, .angle = 20, .color = 0xFFC060});
    for (int f : {26, 34}) art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f + 4, .x = 55, .y = -40, .size = 40, .angle = 160, .color = 0xFFC060});
    art.mark({.kind = Mark::Kind::Crack, .from = 44, .to = 53, .x = 85, .y = 0, .size = 90, .color = 0x8A6040});
    art.mark({.kind = Mark::Kind::Blast, .from = 44, .to = 50, .x = 85, .y = -10, .size = 60, .color = 0xFFA040});

    // The boxes close before the slashes fade: the first ends on 24 and the next opens on 26,
    // which keeps the blows apart.
    for (int f : {22, 30, 38}) strike("atm1", f, f + 2, 110, 90);
    for (int f : {26, 34}) strike("atm2", f, f + 2, 110, 90);
    // Covers x 30 to 150 and y -80 to 0, so it stands on the ground line around the crack at x 85.
    hitBox("atm3", 44, 47, {30, -80, 120, 80});
}

}  // namespace pincerSlam

RT_MOVIE(kit::RootMovie<pincerSlam::PincerSlamRoot>)
