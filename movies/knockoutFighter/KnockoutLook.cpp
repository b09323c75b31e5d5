#include "KnockoutLook.h"

namespace knockoutFighter {

using kit::Expression;
using kit::Pose;

kit::Build KnockoutLook::build() {
    return {.body = {.height = 132, .bulk = 1.45, .head = 0.9, .legs = 0.9, .shoulders = 1.35, .hips = 1.05, .arms = 1.12,
                     .belly = 0.35},
            .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted, .beard = kit::Face::Beard::Short,
                     .scar = true},
            .hair = kit::Build::Hair::Mohawk,
            .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare,
                        .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Rope,
                        .collar = kit::Costume::Collar::Fur, .boots = true, .gloves = true}};
}

kit::Figure KnockoutLook::figure() {
    return {build(),
            {.skin = 0xB9855E, .hair = 0x6E7A86, .main = 0x1C5E63, .second = 0x2B2F3A, .trim = 0xE07A1F, .weapon = 0xC0C4C8,
             .eye = 0x201810, .outline = 0x10161A, .glow = emberColor, .metal = 0x767E88, .leather = 0x4A3222}};
}

kit::PoseSet KnockoutLook::stock() { return kit::PoseSet(build()); }

Pose KnockoutLook::stance() {
    return {.lean = 12, .head = 6, .armFront = {55, 115}, .armBack = {30, 125}, .legFront = {26, 20}, .legBack = {-26, 14}};
}

Pose KnockoutLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 14, .head = 6, .armFront = {55 - 12 * s, 115}, .armBack = {30 + 12 * s, 120}, .legFront = {24 * s, 16},
            .legBack = {-24 * s, 18}};
}

Pose KnockoutLook::dash() {
    return {.lean = 34, .head = -8, .armFront = {20, 90}, .armBack = {-30, 60}, .legFront = {50, 40}, .legBack = {-45, 10},
            .cloak = 35};
}

Pose KnockoutLook::tuck() {
    return {.lift = -12, .lean = 18, .armFront = {70, 110}, .armBack = {40, 120}, .legFront = {70, 110}, .legBack = {35, 110},
            .cloak = 25};
}

Pose KnockoutLook::jab() {
    return {.lean = 18, .armFront = {90, 5}, .armBack = {30, 125}, .legFront = {34, 22}, .legBack = {-30, 10},
            .face = Expression::Fierce};
}

Pose KnockoutLook::hook() {
    return {.lean = 22, .head = 4, .armFront = {35, 120}, .armBack = {100, 60}, .legFront = {40, 28}, .legBack = {-34, 8},
            .face = Expression::Fierce};
}

Pose KnockoutLook::windUp() {
    return {.lean = -14, .head = 10, .armFront = {40, 110}, .armBack = {-70, 110}, .legFront = {36, 26}, .legBack = {-30, 14},
            .glow = 0.8, .face = Expression::Fierce};
}

Pose KnockoutLook::haymaker() {
    return {.lean = 36, .head = -6, .armFront = {-20, 60}, .armBack = {95, 0}, .legFront = {58, 42}, .legBack = {-52, 6},
            .glow = 1, .cloak = 40, .face = Expression::Fierce};
}

Pose KnockoutLook::uppercut() {
    return {.lift = -8, .lean = -14, .head = -18, .armFront = {165, 30}, .armBack = {-25, 80}, .legFront = {35, 60},
            .legBack = {-22, 14}, .cloak = 20, .face = Expression::Fierce};
}

Pose KnockoutLook::stomp() {
    return {.lean = 6, .head = 14, .armFront = {60, 90}, .armBack = {50, 95}, .legFront = {70, 90}, .legBack = {-20, 10},
            .face = Expression::Fierce};
}

Pose KnockoutLook::gather() {
    return {.lean = 0, .head = -10, .armFront = {20, 130}, .armBack = {10, 130}, .legFront = {34, 34}, .legBack = {-34, 30},
            .glow = 1, .cloak = 15, .face = Expression::Fierce};
}

Pose KnockoutLook::grab() {
    return {.lean = 24, .armFront = {85, 15}, .armBack = {78, 25}, .legFront = {40, 30}, .legBack = {-34, 10}, .open = 1};
}

Pose KnockoutLook::heave() {
    return {.lean = -30, .head = -20, .armFront = {165, 15}, .armBack = {155, 25}, .legFront = {22, 22}, .legBack = {-34, 24},
            .cloak = 25, .open = 1, .face = Expression::Fierce};
}

Pose KnockoutLook::hover() {
    return {.lift = -20, .lean = 28, .head = 12, .armFront = {-40, 100}, .armBack = {-60, 90}, .legFront = {40, 80},
            .legBack = {10, 70}, .glow = 0.5, .cloak = 30, .face = Expression::Fierce};
}

Pose KnockoutLook::hurt() {
    Pose p = stock().hurt();
    p.lean = -24;
    p.head = 20;
    return p;
}

Pose KnockoutLook::lying() { return stock().lying(); }

Pose KnockoutLook::raise() {
    return {.lean = -6, .head = -12, .armFront = {160, 20}, .armBack = {150, 30}, .legFront = {20, 10}, .legBack = {-20, 10},
            .glow = 0.6, .face = Expression::Win};
}

Pose KnockoutLook::slump() { return stock().lose(); }

}  // namespace knockoutFighter
