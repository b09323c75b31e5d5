/*
 * Supplies the fighter's body, colours and key poses as plain values, which the moves draw from.
 * The build is the common base: the figure pairs it with a palette, and the stock pose set is made
 * from it, so a change of proportions reaches both. The remaining poses are fixed tables written
 * for this fighter. Nothing is kept between calls; each one returns a fresh value, so the order of
 * calls does not matter.
 */
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Expression;
using kit::Pose;

kit::Build IntangibleLook::build() {
    // Designated initializers must follow the order in which the struct declares its fields, so
    // new entries cannot go just anywhere. Fields left out keep their defaults.
    return {.body = {.height = 126, .bulk = 0.82, .head = 0.92, .legs = 1.12, .shoulders = 0.95, .hips = 0.9, .arms = 1.05},
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Slanted, .cover = kit::Face::Cover::Mask},
            .hair = kit::Build::Hair::Ponytail,
            .costume = {.lower = kit::Costume::Lower::Skirt, .sleeves = kit::Costume::Sleeves::Short,
                        .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Rope,
                        .collar = kit::Costume::Collar::High, .cape = 0.55, .scarf = true, .boots = true},
            .ears = kit::Build::Ears::Pointed,
            .weapon = kit::Build::Weapon::Fan,
            .weaponLength = 34};
}

kit::Figure IntangibleLook::figure() {
    // The glow takes veilColor, the constant the veil moves also pass to their art, so recolouring
    // the veil changes both together.
    return {build(),
            {.skin = 0xE6D6CC, .hair = 0xA8C090, .main = 0x3E9C8A, .second = 0x20283A, .trim = 0x7A4AB8, .weapon = 0xF0E6C8,
             .eye = 0xE080FF, .outline = 0x101420, .glow = veilColor, .metal = 0xA8B4C0, .leather = 0x3A2C44}};
}

kit::PoseSet IntangibleLook::stock() { return kit::PoseSet(build()); }

Pose IntangibleLook::stance() {
    return {.lean = 4, .armFront = {55, 70}, .armBack = {-25, 40}, .legFront = {16, 10}, .legBack = {-18, 8}, .cloak = 10, .open = 1};
}

Pose IntangibleLook::stride(bool frontLegAhead) {
    // The sign mirrors the step, with the arms swinging against the legs. With the front leg
    // ahead, s is 1 and gives legs 26 and -26, arms 30 and -5; otherwise -1 gives legs -26 and 26,
    // arms 60 and -35.
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 6, .armFront = {45 - 15 * s, 70}, .armBack = {-20 + 15 * s, 40}, .legFront = {26 * s, 16}, .legBack = {-26 * s, 20},
            .cloak = 18, .open = 1};
}

Pose IntangibleLook::dash() {
    return {.lean = 34, .head = -10, .armFront = {-50, 30}, .armBack = {-70, 20}, .legFront = {50, 40}, .legBack = {-45, 10},
            .cloak = 60, .open = 1};
}

Pose IntangibleLook::guard() {
    return {.lean = 2, .head = 6, .armFront = {120, 130}, .armBack = {80, 120}, .legFront = {22, 26}, .legBack = {-22, 18}, .cloak = 6};
}

Pose IntangibleLook::crouch() { return stock().crouch(); }

Pose IntangibleLook::tuck() {
    return {.lift = -16, .lean = 18, .armFront = {70, 100}, .armBack = {20, 90}, .legFront = {80, 120}, .legBack = {45, 115},
            .cloak = 35, .open = 1};
}

Pose IntangibleLook::fanCut() {
    return {.lean = 18, .armFront = {100, 5}, .armBack = {-35, 50}, .legFront = {40, 24}, .legBack = {-32, 10}, .weapon = 40,
            .cloak = 25, .open = 1, .face = Expression::Fierce};
}

Pose IntangibleLook::backCut() {
    // The weapon angle is the negative of the one in fanCut, and the reaching arm is the back one,
    // so the two cuts swing opposite ways.
    return {.lean = 10, .armFront = {-20, 30}, .armBack = {110, 10}, .legFront = {36, 20}, .legBack = {-36, 12}, .weapon = -40,
            .cloak = 30, .open = 1, .face = Expression::Fierce};
}

Pose IntangibleLook::thrust() {
    return {.lean = 30, .armFront = {88, 0}, .armBack = {80, 10}, .legFront = {60, 40}, .legBack = {-55, 6}, .glow = 0.4,
            .cloak = 40, .open = 1, .face = Expression::Fierce};
}

Pose IntangibleLook::rise() {
    return {.lift = -12, .lean = -10, .head = -12, .armFront = {165, 20}, .armBack = {-40, 60}, .legFront = {45, 75},
            .legBack = {-15, 20}, .cloak = 30, .open = 1, .face = Expression::Fierce};
}

Pose IntangibleLook::dive() {
    return {.lift = -10, .lean = 55, .head = -20, .armFront = {130, 10}, .armBack = {-60, 30}, .legFront = {20, 60},
            .legBack = {-30, 40}, .weapon = 60, .cloak = 70, .open = 1, .face = Expression::Fierce};
}

Pose IntangibleLook::summon() {
    // Both arms share the same angles, and the glow is the strongest of the poses here.
    return {.lean = -6, .head = -8, .armFront = {150, 30}, .armBack = {150, 30}, .legFront = {20, 12}, .legBack = {-20, 10},
            .glow = 0.9, .cloak = 45, .open = 1};
}

Pose IntangibleLook::spin() {
    // The arms point opposite ways, at 90 and -90, to keep the silhouette wide through the turn.
    return {.lift = -8, .lean = 20, .armFront = {90, 0}, .armBack = {-90, 0}, .legFront = {30, 30}, .legBack = {-30, 30},
            .cloak = 80, .open = 1, .spin = 180, .face = Expression::Fierce};
}

Pose IntangibleLook::hurt() { return stock().hurt(); }
Pose IntangibleLook::lying() { return stock().lying(); }

Pose IntangibleLook::win() {
    return {.lean = -4, .head = -6, .armFront = {150, 40}, .armBack = {-20, 60}, .legFront = {14, 8}, .legBack = {-14, 6},
            .glow = 0.5, .cloak = 20, .open = 1, .face = Expression::Win};
}

Pose IntangibleLook::lose() { return stock().lose(); }

}  // namespace intangibleFighter
