#include "PlainLook.h"

namespace plainFighter {

using kit::Pose;

kit::Figure PlainLook::figure() {
    return {{.headR = 11, .neck = 4, .torso = 35, .shoulderW = 29, .hipW = 18, .upperArm = 21, .foreArm = 19, .thigh = 26,
             .shin = 25, .limbW = 9, .handR = 6, .hair = kit::Build::Hair::Topknot, .sash = true},
            {.skin = 0xD9A57C, .hair = 0x1A1414, .main = 0xA8231F, .second = 0x1E1A1C, .trim = 0xE9C46A, .eye = 0x1A1010,
             .outline = 0x140E0E, .glow = fireColor}};
}

Pose PlainLook::stance() {
    return {.lean = 8, .armFront = {70, 95}, .armBack = {40, 110}, .legFront = {22, 16}, .legBack = {-22, 12}};
}

Pose PlainLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 10, .armFront = {60 - 20 * s, 95}, .armBack = {40 + 20 * s, 105}, .legFront = {30 * s, 18},
            .legBack = {-30 * s, 22}};
}

Pose PlainLook::dash() {
    return {.lean = 38, .head = -12, .armFront = {-40, 40}, .armBack = {-65, 30}, .legFront = {55, 45}, .legBack = {-50, 12}};
}

Pose PlainLook::guard() {
    return {.lean = 4, .head = 8, .armFront = {115, 140}, .armBack = {95, 135}, .legFront = {25, 30}, .legBack = {-25, 20}};
}

Pose PlainLook::crouch() { return Pose::crouch(); }

Pose PlainLook::tuck() {
    return {.lift = -14, .lean = 15, .armFront = {60, 100}, .armBack = {30, 110}, .legFront = {75, 120}, .legBack = {40, 120}};
}

Pose PlainLook::jab() {
    return {.lean = 16, .armFront = {92, 0}, .armBack = {35, 115}, .legFront = {38, 25}, .legBack = {-30, 10}};
}

Pose PlainLook::cross() {
    return {.lean = 24, .armFront = {40, 110}, .armBack = {95, 0}, .legFront = {45, 30}, .legBack = {-35, 8}};
}

Pose PlainLook::kick() {
    return {.lean = -18, .head = 10, .armFront = {50, 90}, .armBack = {-40, 60}, .legFront = {105, 5}, .legBack = {-8, 8}};
}

Pose PlainLook::uppercut() {
    return {.lift = -10, .lean = -12, .head = -15, .armFront = {170, 25}, .armBack = {-30, 70}, .legFront = {40, 70},
            .legBack = {-20, 15}};
}

Pose PlainLook::palm() {
    return {.lean = 26, .armFront = {90, 0}, .armBack = {86, 8}, .legFront = {60, 40}, .legBack = {-50, 8}, .glow = 0.6};
}

Pose PlainLook::diveKick() {
    return {.lift = -30, .lean = 40, .head = 15, .armFront = {-30, 40}, .armBack = {-60, 30}, .legFront = {70, 0},
            .legBack = {10, 90}};
}

Pose PlainLook::knee() {
    return {.lift = -26, .lean = -8, .armFront = {120, 60}, .armBack = {100, 70}, .legFront = {95, 130}, .legBack = {-15, 40}};
}

Pose PlainLook::spinKick() {
    return {.lift = -18, .lean = -30, .head = 20, .armFront = {-80, 20}, .armBack = {-110, 20}, .legFront = {120, 0},
            .legBack = {-20, 60}};
}

Pose PlainLook::gather() {
    return {.lean = -4, .head = -8, .armFront = {30, 120}, .armBack = {20, 125}, .legFront = {28, 30}, .legBack = {-28, 26},
            .glow = 1};
}

Pose PlainLook::grab() {
    return {.lean = 22, .armFront = {88, 10}, .armBack = {80, 20}, .legFront = {40, 30}, .legBack = {-35, 10}};
}

Pose PlainLook::heave() {
    return {.lean = -28, .head = -20, .armFront = {170, 10}, .armBack = {160, 20}, .legFront = {20, 20}, .legBack = {-35, 25}};
}

Pose PlainLook::hurt() {
    return {.lean = -28, .head = 24, .armFront = {-35, 15}, .armBack = {-65, 15}, .legFront = {22, 30}, .legBack = {-30, 18}};
}

Pose PlainLook::lying() {
    return {.lean = -85, .head = 10, .armFront = {-125, 20}, .armBack = {-140, 10}, .legFront = {82, 10}, .legBack = {72, 20}};
}

Pose PlainLook::bow() {
    return {.lean = 28, .head = 20, .armFront = {15, 120}, .armBack = {-5, 110}, .legFront = {8, 4}, .legBack = {-8, 4}};
}

Pose PlainLook::raise() {
    return {.lean = -8, .head = -14, .armFront = {168, 10}, .armBack = {30, 120}, .legFront = {14, 8}, .legBack = {-14, 8},
            .glow = 0.5};
}

Pose PlainLook::slump() {
    return {.lean = 42, .head = 36, .armFront = {-5, 5}, .armBack = {5, 5}, .legFront = {55, 105}, .legBack = {-10, 95}};
}

}  // namespace plainFighter
