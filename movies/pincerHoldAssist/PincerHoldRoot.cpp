/*
 * Scripts two strikes from one spot, a far thrust and then a low sweep, with the hit boxes on the
 * assist itself. The super screen runs from 3 to 20 and the thrust opens on 23. Each strike has a
 * pose key, a drawn mark and a hit box starting on the same frame, so a change of timing has to be
 * made in all three.
 */
#include "PincerHoldRoot.h"

#include "RootMovie.h"

namespace pincerHold {

using kit::Mark;
using kit::Pose;

PincerHoldRoot::PincerHoldRoot()
    : AssistRoot(52, {
          {"atm1", 5, 2, 10, 0, 10000, 0, false},
          {"atm2", 5, 2, -10, 0, 3000, 0, false},
      }) {
    at(3, ctrl.effect.bisha(false));
    at(20, ctrl.effect.endBisha());
    at(44, ctrl.effect.shine(0x906038));

    Pose ready{.lean = 5, .armFront = {80, 40}, .armBack = {40, 80}, .legFront = {30, 20}, .legBack = {-25, 10}, .weapon = -30, .glow = 1};
    Pose thrust{.lean = 25, .armFront = {95, 0}, .armBack = {85, 15}, .legFront = {55, 30}, .legBack = {-40, 0}, .weapon = 0, .cloak = 25};
    Pose coil{.lean = -5, .armFront = {150, 60}, .armBack = {120, 80}, .legFront = {20, 20}, .legBack = {-20, 20}, .weapon = 20};
    Pose sweep{.lean = 30, .armFront = {60, 10}, .armBack = {40, 30}, .legFront = {60, 70}, .legBack = {-35, 20}, .weapon = 40, .cloak = 30};
    // The ready pose is held until the super screen ends on 20. The thrust is keyed on 23 and 30,
    // so it stays extended after its box closes on 25.
    art.actor({{.body = {.height = 132, .bulk = 0.75, .head = 0.9, .legs = 1.15, .shoulders = 0.85, .arms = 1.1},
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Long},
                .hair = kit::Build::Hair::Topknot,
                .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash},
                .weapon = kit::Build::Weapon::Staff, .weaponLength = 70},
               {.skin = 0xF0CCA8, .hair = 0xE8E8F0, .main = 0x20808A, .second = 0x1C3038, .trim = 0xF0F0F0, .weapon = 0x8A5A30,
                .glow = 0x80FFF0}},
              {{2, Pose::stand()}, {10, ready}, {20, ready}, {23, thrust}, {30, thrust}, {40, coil}, {44, sweep}, {50, Pose::stand()}});
    // Sits at x 150, inside the far end of the thrust's box, which reaches x 170.
    art.mark({.kind = Mark::Kind::Blast, .from = 23, .to = 28, .x = 150, .y = -62, .size = 30, .color = 0x80FFF0});
    art.mark({.kind = Mark::Kind::Slash, .from = 44, .to = 49, .x = 40, .y = -30, .size = 70, .angle = 30, .color = 0x80FFF0});

    // Covers x 40 to 170 and y -80 to -40, so it leaves the space close to him and near the ground
    // uncovered.
    hitBox("atm1", 23, 25, {40, -80, 130, 40});
    // Covers x -20 to 120 and y -70 to 0, which takes in the near and low space the thrust passes
    // over.
    hitBox("atm2", 44, 46, {-20, -70, 140, 70});
}

}  // namespace pincerHold

RT_MOVIE(kit::RootMovie<pincerHold::PincerHoldRoot>)
