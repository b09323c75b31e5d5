/*
 * Supplies the fighter's body proportions, colours and key poses to whatever draws him. Every call
 * builds a fresh value from constants, so nothing is remembered between calls. The build goes into
 * both the figure and the stock pose set, which keeps the two on the same proportions. Four poses
 * come from that stock set, one of them adjusted, and the rest are written out as limb angles.
 */
#include "EnergyLook.h"

namespace energyBarFighter {

using kit::Expression;
using kit::Pose;

// Designated initialisers must follow the order in which kit::Build declares its members, and a
// member left out keeps its default. The same holds for the colours and poses below.
kit::Build EnergyLook::build() {
    return {.body = {.height = 138, .bulk = 1.45, .head = 0.92, .legs = 0.86, .shoulders = 1.38, .hips = 1.05, .arms = 1.1},
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
            .hair = kit::Build::Hair::Mane,
            .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare,
                        .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Rope,
                        .collar = kit::Costume::Collar::Fur, .gloves = true, .barefoot = true},
            .horns = kit::Build::Horns::Short,
            .weapon = kit::Build::Weapon::Hammer,
            .weaponLength = 74};
}

// The trim, the glow and the marks of the attack clips take the same violet constant, so changing
// it recolours all of them together.
kit::Figure EnergyLook::figure() {
    return {build(),
            {.skin = 0xB08A6E, .hair = 0x6A5E50, .main = 0x4A4458, .second = 0x231E2E, .trim = violet, .weapon = stone,
             .eye = 0xC8A0FF, .outline = 0x120E16, .glow = violet, .metal = 0x6E7080, .leather = 0x3A3040}};
}

kit::PoseSet EnergyLook::stock() { return kit::PoseSet(build()); }

Pose EnergyLook::stance() {
    return {.lean = 6, .armFront = {60, 80}, .armBack = {30, 90}, .legFront = {26, 20}, .legBack = {-26, 16}, .cloak = 4};
}

Pose EnergyLook::stride(bool frontLegAhead) {
    // The sign swaps the legs and swings each arm against the leg on its side. With s = 1 the
    // front leg is at 26 and the front arm at 34; with s = -1 the leg is at -26 and the arm at 66.
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 10, .armFront = {50 - 16 * s, 85}, .armBack = {30 + 16 * s, 90}, .legFront = {26 * s, 20},
            .legBack = {-26 * s, 22}, .cloak = 10};
}

Pose EnergyLook::dash() {
    return {.lean = 34, .head = -10, .armFront = {-30, 50}, .armBack = {-55, 40}, .legFront = {50, 45}, .legBack = {-48, 14},
            .cloak = 45};
}

Pose EnergyLook::guard() {
    return {.lean = 2, .head = 10, .armFront = {120, 140}, .armBack = {100, 130}, .legFront = {28, 30}, .legBack = {-28, 22}};
}

Pose EnergyLook::crouch() { return stock().crouch(); }

Pose EnergyLook::tuck() {
    return {.lift = -12, .lean = 12, .armFront = {70, 100}, .armBack = {40, 100}, .legFront = {70, 115}, .legBack = {40, 115},
            .cloak = 25};
}

Pose EnergyLook::jab() {
    return {.lean = 18, .armFront = {90, 0}, .armBack = {35, 110}, .legFront = {40, 26}, .legBack = {-32, 10},
            .face = Expression::Fierce};
}

Pose EnergyLook::hook() {
    return {.lean = 26, .armFront = {40, 100}, .armBack = {100, 20}, .legFront = {46, 30}, .legBack = {-36, 8},
            .face = Expression::Fierce};
}

Pose EnergyLook::kick() {
    return {.lean = -16, .head = 10, .armFront = {50, 80}, .armBack = {-40, 60}, .legFront = {95, 10}, .legBack = {-8, 8},
            .cloak = 15, .face = Expression::Fierce};
}

Pose EnergyLook::slam() {
    return {.lift = 10, .lean = 48, .head = -10, .armFront = {30, 10}, .armBack = {20, 20}, .legFront = {70, 80},
            .legBack = {-40, 30}, .cloak = 30, .face = Expression::Fierce};
}

Pose EnergyLook::reach() {
    return {.lean = 22, .armFront = {95, 5}, .armBack = {85, 15}, .legFront = {44, 30}, .legBack = {-36, 10}, .glow = 0.5,
            .open = 1, .face = Expression::Fierce};
}

// Follows reach() in a grab: the lean swings from 22 to -14 and both arms fold to 130, which is
// what makes the opponent look dragged in.
Pose EnergyLook::pull() {
    return {.lean = -14, .head = -6, .armFront = {60, 130}, .armBack = {40, 130}, .legFront = {30, 26}, .legBack = {-34, 20},
            .glow = 0.7, .cloak = 12, .open = 1, .face = Expression::Fierce};
}

Pose EnergyLook::thrust() {
    return {.lean = 30, .armFront = {88, 0}, .armBack = {80, 6}, .legFront = {60, 40}, .legBack = {-50, 8}, .cloak = 22,
            .face = Expression::Fierce};
}

// Doubles as the strike pose of the gathering moves, so a change here also shows in every charge
// built from the blow look.
Pose EnergyLook::raiseRod() {
    return {.lean = -10, .head = -12, .armFront = {160, 20}, .armBack = {150, 30}, .legFront = {24, 14}, .legBack = {-24, 14},
            .glow = 0.6, .cloak = 18, .face = Expression::Fierce};
}

Pose EnergyLook::gather() {
    return {.lean = -4, .head = -14, .armFront = {130, 60}, .armBack = {130, 60}, .legFront = {30, 18}, .legBack = {-30, 18},
            .glow = 1, .cloak = 35, .open = 1};
}

Pose EnergyLook::hurt() {
    // Only the lean is replaced; the limbs and face stay those of the stock pose.
    Pose p = stock().hurt();
    p.lean = -24;
    return p;
}

Pose EnergyLook::lying() { return stock().lying(); }

Pose EnergyLook::raise() {
    return {.lean = -6, .head = -10, .armFront = {170, 10}, .armBack = {35, 100}, .legFront = {20, 10}, .legBack = {-20, 10},
            .glow = 0.6, .face = Expression::Win};
}

Pose EnergyLook::slump() { return stock().lose(); }

}  // namespace energyBarFighter
