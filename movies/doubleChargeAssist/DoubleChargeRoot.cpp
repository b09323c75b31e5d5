/*
 * Plays one 150 frame timeline with two ways through it. Two charges, at 32 and 77, each look for
 * a touch with the checker `atm0`; a touch sends playback to the label at 103, where the catch,
 * three bashes and the throw follow. Without a touch the call finishes at 102. Actions, key poses,
 * marks and hit boxes are separate lists that share only frame numbers, so a change of timing has
 * to be made in all four.
 */
#include "DoubleChargeRoot.h"

#include "RootMovie.h"

namespace doubleCharge {

using kit::Mark;
using kit::Pose;

DoubleChargeRoot::DoubleChargeRoot()
    : AssistRoot(150, {
          {"atm1", 0, 11, 0, 0, 2000, 0, true},
          {"atm2", 20, 4, 0, 0, 2000, 0, false},
          {"atm3", 30, 5, 6, -3, 2000, 0, false},
      }) {
    // The name must match the one given to `setHitTarget` exactly, as it is the only link from a
    // touch to the seizing frames.
    labels({{103, "碰到"}});
    // `atm0` has no row in the attack table: it only detects the touch, and the harm comes from
    // `atm1` to `atm3`.
    at(32, ctrl.setDirectToTarget(), ctrl.move(20, 0), ctrl.setHitTarget("atm0", "碰到"));
    at(47, ctrl.move(0, 0));
    // The direction is taken again because the opponent may have changed sides since the first
    // charge.
    at(77, ctrl.setDirectToTarget(), ctrl.move(12, 0), ctrl.setHitTarget("atm0", "碰到"));
    // This must come before 103, or a missed charge would run on into the seizing frames.
    at(102, ctrl.move(0, 0), ctrl.finish());
    at(106, ctrl.move(0, 0));
    at(145, ctrl.finish());

    Pose shieldUp{.lean = 10, .armFront = {90, 60}, .armBack = {40, 90}, .legFront = {30, 30}, .legBack = {-25, 15}};
    Pose charge{.lean = 35, .head = 10, .armFront = {90, 80}, .armBack = {30, 100}, .legFront = {65, 50}, .legBack = {-55, 15}, .cloak = 45};
    Pose stride{.lean = 30, .head = 10, .armFront = {90, 80}, .armBack = {30, 100}, .legFront = {-20, 30}, .legBack = {50, 60}, .cloak = 45};
    Pose seize{.lean = 20, .armFront = {95, 10}, .armBack = {80, 20}, .legFront = {40, 30}, .legBack = {-30, 15}};
    Pose bash{.lean = 30, .head = 10, .armFront = {100, 70}, .armBack = {20, 90}, .legFront = {55, 40}, .legBack = {-40, 15}, .cloak = 25};
    Pose heave{.lift = -6, .lean = -25, .head = -15, .armFront = {170, 30}, .armBack = {160, 30}, .legFront = {30, 20}, .legBack = {-30, 20}};
    Pose hurl{.lean = 40, .armFront = {60, 0}, .armBack = {50, 10}, .legFront = {60, 40}, .legBack = {-50, 15}, .cloak = 35};
    kit::PoseTrack track{{2, Pose::stand()}, {20, shieldUp}, {31, shieldUp}};
    // A full step of charge and stride takes 6 frames here and 8 in the second charge, in keeping
    // with the speeds 20 and 12.
    for (int f = 32; f <= 46; f += 6) track.key(f, charge).key(f + 3, stride);
    track.key(50, shieldUp).key(76, shieldUp);
    for (int f = 77; f <= 101; f += 8) track.key(f, charge).key(f + 4, stride);
    track.key(102, shieldUp).key(103, seize).key(110, seize);
    // Bashes at 112, 118 and 124, each drawn back three frames later; the blasts and the `atm2`
    // boxes use the same three starts.
    for (int f = 112; f <= 124; f += 6) track.key(f, bash).key(f + 3, seize);
    track.key(128, heave).key(131, hurl).key(140, hurl).key(148, Pose::stand());
    art.actor({{.body = kit::Body::heavy(), .face = {.cover = kit::Face::Cover::Visor}, .hair = kit::Build::Hair::None,
                .headgear = kit::Build::Headgear::Helmet,
                .costume = {.armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band, .cape = 0.4, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Hammer, .weaponLength = 34, .shield = true},
               {.skin = 0xD8A070, .hair = 0x505860, .main = 0x6E7C3A, .second = 0x2C3220, .trim = 0xC8C8B8, .weapon = 0x8890A0,
                .eye = 0xE0F0A0, .glow = 0xE0F0A0, .metal = 0x9098A0}},
              track);
    art.mark({.kind = Mark::Kind::Rock, .from = 32, .to = 46, .x = -30, .y = 0, .size = 30, .color = 0x8A7A60});
    art.mark({.kind = Mark::Kind::Rock, .from = 77, .to = 101, .x = -30, .y = 0, .size = 24, .color = 0x8A7A60});
    for (int f = 112; f <= 124; f += 6)
        art.mark({.kind = Mark::Kind::Blast, .from = f, .to = f + 2, .x = 60, .y = -70, .size = 35, .color = 0xE0F0A0});
    art.mark({.kind = Mark::Kind::Ring, .from = 131, .to = 140, .x = 80, .y = 0, .size = 80, .color = 0xC0D080});

    // The checker runs with both charges; the seizing frames carry the catch only.
    hitBox("atm0", 32, 46, {0, -110, 60, 110});
    hitBox("atm0", 77, 101, {0, -110, 60, 110});
    hitBox("atm1", 103, 105, {0, -110, 70, 110});
    for (int f = 112; f <= 124; f += 6) hitBox("atm2", f, f + 1, {10, -100, 80, 70});
    // Opens with the hurl pose and the ring at 131, so the throw hits as the arms come down.
    hitBox("atm3", 131, 133, {10, -120, 100, 120});
}

}  // namespace doubleCharge

RT_MOVIE(kit::RootMovie<doubleCharge::DoubleChargeRoot>)
