/*
 * Scripts a 30-frame assist entirely in its constructor. The table holds the numbers for `atm1`, a
 * hit box that the launched lane clip opens, not this root, so the name must stay the same in
 * both. The lane goes out at frame 4, two frames before the owner is moved, and the poses are
 * keyed to those same frames.
 */
#include "OwnerLungeRoot.h"

#include "FlameLaneClip.h"
#include "RootMovie.h"

namespace ownerLunge {

using kit::Mark;
using kit::Pose;

OwnerLungeRoot::OwnerLungeRoot()
    : AssistRoot(30, {
          {"atm1", 70, 7, 0, 0, 2000, 0, false},
      }) {
    const kit::Child lane = kit::child<FlameLaneClip>("atmmc").at(40, 0);
    at(2, ctrl.effect.bisha(false));
    at(3, ctrl.effect.endBisha());
    // With gravity off the lane stays at the height it is launched from.
    at(4, ctrl.addAttacker(lane, {.gravity = false}));
    // The shine and the owner's move share frame 6, where the thrust pose is reached, so the blow
    // and the leap read as one.
    at(6, ctrl.effect.shine(0xFFFF00), ctrl.ownerFighter.moveOnce(200, 0));
    at(7, ctrl.endAct());

    Pose plant{.lean = 20, .armFront = {100, 10}, .armBack = {80, 20}, .legFront = {60, 50}, .legBack = {-45, 10}, .weapon = -10, .cloak = 20};
    Pose thrust{.lean = 35, .head = 5, .armFront = {90, 0}, .armBack = {85, 5}, .legFront = {80, 70}, .legBack = {-60, 5}, .weapon = 0, .cloak = 45, .face = kit::Expression::Fierce};
    art.actor({{.body = kit::Body::athletic(),
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Plain, .cover = kit::Face::Cover::Visor},
                .hair = kit::Build::Hair::None,
                .headgear = kit::Build::Headgear::Helmet,
                .costume = {.lower = kit::Costume::Lower::Trousers, .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band, .cape = 0.55, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Spear, .weaponLength = 110, .shield = true},
               {.skin = 0xD8B090, .hair = 0x3A2A1A, .main = 0x8A2A18, .second = 0x3A2018, .trim = 0xF0C040, .weapon = 0xD8C070,
                .eye = 0xFFD040, .glow = 0xFFB020, .metal = 0xC89A40, .leather = 0x5A3A20}},
              {{2, Pose::guard()}, {4, plant}, {6, thrust}, {18, thrust}, {26, plant}, {29, Pose::guard()}});
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 5, .x = 0, .y = -60, .size = 60, .color = 0xFFB020});
}

}  // namespace ownerLunge

RT_MOVIE(kit::RootMovie<ownerLunge::OwnerLungeRoot>)
