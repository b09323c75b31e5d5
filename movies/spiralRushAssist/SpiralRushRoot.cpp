/*
 * Builds a 78-frame lunge and rush in one shared constructor, which takes the figure and whether
 * the second spin strikes. The public constructor only passes its own figure and true, and a
 * derived root can pass others. Script, poses and the first spin's boxes are the same for both, so
 * a change of timing here alters both variants.
 */
#include "SpiralRushRoot.h"

namespace spiralRush {

using kit::Mark;
using kit::Pose;

SpiralRushRoot::SpiralRushRoot()
    : SpiralRushRoot(true, {{.body = kit::Body::athletic(), .face = {.eyes = kit::Face::Eyes::Sharp}, .hair = kit::Build::Hair::Ponytail,
                             .headgear = kit::Build::Headgear::Helmet,
                             .costume = {.armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Band, .scarf = true,
                                         .boots = true},
                             .weapon = kit::Build::Weapon::Spear, .weaponLength = 80},
                            {.skin = 0xF0D0B0, .hair = 0xF0F0F8, .main = 0xE8ECF4, .second = 0x3A5A80, .trim = 0x40C8F0,
                             .weapon = 0xB8C8D8, .glow = 0x70E0FF, .metal = 0xB8C8D8}}) {}

SpiralRushRoot::SpiralRushRoot(bool secondSpin, const kit::Figure& figure)
    : AssistRoot(78, {
          {"atm1", 50, 4, 3, 0, 800, 0, false},
          {"atm2", 50, 5, 15, 0, 0, 1, false},
      }) {
    at(10, ctrl.effect.bisha(false));
    at(30, ctrl.effect.endBisha());
    at(31, ctrl.effect.dash(), ctrl.move(10, 0), ctrl.damping(1, 0));
    // The first push starts the lunge in place; five frames later she is moved to 100 short of the
    // target and pushed again, just before the first box opens on 37.
    at(36, ctrl.moveToTarget(-100, 0, false), ctrl.move(10, 0), ctrl.damping(0.5, 0));
    at(48, ctrl.effect.shine());
    at(74, ctrl.endAct());

    Pose couch{.lean = 15, .armFront = {90, 20}, .armBack = {70, 40}, .legFront = {40, 40}, .legBack = {-30, 20}, .weapon = -10, .glow = 1};
    Pose lunge{.lean = 35, .armFront = {95, 0}, .armBack = {85, 10}, .legFront = {75, 60}, .legBack = {-50, 0}, .weapon = 0, .cloak = 40};
    Pose spin{.lean = -10, .head = -10, .armFront = {160, 0}, .armBack = {150, 10}, .legFront = {40, 60}, .legBack = {-20, 30}, .weapon = 0, .glow = 0.7, .cloak = 50};
    art.actor(figure,
              {{2, Pose::stand()}, {10, couch}, {30, couch}, {32, lunge}, {47, lunge}, {50, spin}, {56, spin}, {66, couch},
               {77, Pose::stand()}});
    // The colour comes from the figure's palette, so each variant's wind matches its own glow.
    art.mark({.kind = Mark::Kind::Wind, .from = 37, .to = 47, .x = 110, .y = -60, .size = 50, .angle = 0, .color = figure.palette().glow});
    // Three boxes of two frames each, on 37, 41 and 45, let the rush hit repeatedly.
    for (int f = 37; f <= 45; f += 4) hitBox("atm1", f, f + 1, {30, -100, 140, 70});
    // Without the second spin only the blast and its box are left out; the "atm2" row stays
    // registered, and the spin pose and the shine still play.
    if (secondSpin) {
        art.mark({.kind = Mark::Kind::Blast, .from = 48, .to = 56, .x = 60, .y = -80, .size = 70, .color = figure.palette().glow});
        hitBox("atm2", 49, 52, {0, -160, 120, 160});
    }
}

}  // namespace spiralRush
