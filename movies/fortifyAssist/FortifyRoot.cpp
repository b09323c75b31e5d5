/*
 * Gives the owner a defence buff and super armour, then takes the armour back before leaving.
 * Frame 2 starts both, and the watch carries the step that turns the armour on until frame 85. The
 * stomp in between is a single blow that doesn't affect the armour.
 */
#include "FortifyRoot.h"

#include "RootMovie.h"

namespace fortify {

using kit::Mark;
using kit::Pose;

FortifyRoot::FortifyRoot()
    : AssistRoot(90, {
          {"atm1", 50, 5, 0, 0, 2000, 0, false},
      }),
      armour(*this, ctrl.ownerMachine.setSteelBody(true, true)) {
    at(2, ctrl.ownerBuff("defenseUp", 3, 5), armour.start());
    // The watch stops before the armour is switched off, since its own step turns the armour on
    // and could undo the release.
    at(85, armour.stop(), ctrl.ownerMachine.setSteelBody(false));
    // The watch belongs to this clip, so it must not be running when the clip is removed.
    at(86, armour.stop(), ctrl.removeSelf());

    Pose kneel{.lift = 0, .lean = 20, .head = 10, .armFront = {40, 100}, .armBack = {30, 100}, .legFront = {80, 110}, .legBack = {-20, 130},
               .glow = 1};
    Pose stomp{.lean = 5, .armFront = {120, 60}, .armBack = {110, 60}, .legFront = {60, 10}, .legBack = {-30, 10}, .face = kit::Expression::Fierce};
    // The stomp pose is keyed on frame 40, the frame on which its hit box, rock and crack appear.
    art.actor({{.body = {.height = 112, .bulk = 1.7, .head = 0.85, .legs = 0.8, .shoulders = 1.45, .hips = 1.2, .arms = 1.2},
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Long, .scar = true},
                .hair = kit::Build::Hair::Mane,
                .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare, .armour = kit::Costume::Armour::Light,
                            .belt = kit::Costume::Belt::Rope, .collar = kit::Costume::Collar::Fur, .barefoot = true},
                .horns = kit::Build::Horns::Short, .weapon = kit::Build::Weapon::Axe, .weaponLength = 55},
               {.skin = 0x8A8A88, .hair = 0x4A4A50, .main = 0x5A6068, .second = 0x30343A, .trim = 0xC0B090, .weapon = 0xA0A0A8,
                .eye = 0xE0A030, .glow = 0xD0C8A0, .metal = 0x707880}},
              {{2, kneel}, {30, kneel}, {40, stomp}, {46, stomp}, {56, kneel}, {80, kneel}, {86, Pose::stand()}, {89, Pose::stand()}});
    // The aura covers the same frames as the armour; change them together, or the picture will no
    // longer show when the owner is protected.
    art.underMark({.kind = Mark::Kind::Aura, .from = 2, .to = 85, .x = 0, .y = -60, .size = 70, .color = 0xD0C8A0});
    art.mark({.kind = Mark::Kind::Rock, .from = 40, .to = 52, .x = 50, .y = -10, .size = 60, .color = 0x808078});
    art.mark({.kind = Mark::Kind::Crack, .from = 40, .to = 56, .x = 40, .y = 0, .size = 100, .color = 0x505050});

    // The stomp's shock.
    hitBox("atm1", 40, 42, {0, -60, 140, 60});
}

}  // namespace fortify

RT_MOVIE(kit::RootMovie<fortify::FortifyRoot>)
