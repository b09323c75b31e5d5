#include "DodgeLook.h"

namespace dodgeFighter {

using kit::Pose;

kit::Figure DodgeLook::figure() {
    return {{.headR = 10, .neck = 5, .torso = 36, .shoulderW = 22, .hipW = 15, .upperArm = 22, .foreArm = 21, .thigh = 27,
             .shin = 27, .limbW = 6, .handR = 4, .hair = kit::Build::Hair::Hood, .cloak = 46, .sash = true},
            {.skin = 0xE6DCCB, .hair = 0x2A2C3C, .main = 0x434B68, .second = 0x23263A, .trim = boneColor, .weapon = boneColor,
             .eye = 0x3AA0FF, .outline = 0x10121C, .glow = glowColor}};
}

Pose DodgeLook::stand() { return {.lean = 4, .armFront = {25, 60}, .armBack = {-15, 40}, .legFront = {12, 8}, .legBack = {-10, 8}}; }

Pose DodgeLook::hover() {
    return {.lift = -24, .lean = 8, .armFront = {60, 30}, .armBack = {-60, 30}, .legFront = {30, 60}, .legBack = {-5, 70},
            .glow = 0.4, .cloak = 20};
}

Pose DodgeLook::stride(bool frontLegAhead) {
    double s = frontLegAhead ? 1 : -1;
    return {.lean = 10, .armFront = {-25 * s, 30}, .armBack = {25 * s, 30}, .legFront = {30 * s, 20}, .legBack = {-30 * s, 25},
            .cloak = 10};
}

Pose DodgeLook::fly() {
    return {.lift = -30, .lean = 45, .head = -20, .armFront = {-40, 10}, .armBack = {-60, 10}, .legFront = {-20, 30},
            .legBack = {-40, 20}, .glow = 0.5, .cloak = 50};
}

Pose DodgeLook::dash() {
    return {.lean = 35, .head = -10, .armFront = {-50, 20}, .armBack = {-70, 20}, .legFront = {50, 40}, .legBack = {-45, 10},
            .cloak = 55};
}

Pose DodgeLook::sway() {
    return {.lean = -25, .head = 10, .armFront = {70, 80}, .armBack = {-80, 30}, .legFront = {35, 30}, .legBack = {-25, 50},
            .glow = 0.3, .cloak = -20};
}

Pose DodgeLook::hurt() {
    return {.lean = -30, .head = 25, .armFront = {-40, 10}, .armBack = {-70, 10}, .legFront = {20, 30}, .legBack = {-30, 20},
            .cloak = -25};
}

Pose DodgeLook::summon() {
    return {.lean = 15, .armFront = {95, 5}, .armBack = {60, 40}, .legFront = {35, 25}, .legBack = {-30, 10}, .glow = 0.6,
            .cloak = 20};
}

Pose DodgeLook::raise() {
    return {.lean = -10, .head = -15, .armFront = {165, 10}, .armBack = {150, 20}, .legFront = {15, 10}, .legBack = {-15, 10},
            .glow = 1, .cloak = 10};
}

Pose DodgeLook::slam() {
    return {.lean = 35, .head = 10, .armFront = {60, 10}, .armBack = {45, 20}, .legFront = {60, 80}, .legBack = {-30, 30},
            .glow = 0.7, .cloak = 35};
}

Pose DodgeLook::fling(bool upward) {
    return upward ? Pose{.lean = -15, .head = -20, .armFront = {175, 0}, .armBack = {120, 30}, .legFront = {20, 5},
                         .legBack = {-20, 15}, .glow = 0.5}
                  : Pose{.lean = 30, .head = 15, .armFront = {20, 0}, .armBack = {40, 30}, .legFront = {45, 70},
                         .legBack = {-30, 20}, .glow = 0.5, .cloak = 25};
}

Pose DodgeLook::grab() {
    return {.lean = 20, .armFront = {90, 0}, .armBack = {80, 10}, .legFront = {40, 30}, .legBack = {-35, 10}, .cloak = 15};
}

Pose DodgeLook::guard() {
    return {.lean = -5, .armFront = {120, 140}, .armBack = {100, 130}, .legFront = {25, 30}, .legBack = {-25, 20}};
}

Pose DodgeLook::crouch() { return Pose::crouch(); }

Pose DodgeLook::jump() {
    return {.lift = -10, .lean = 5, .armFront = {110, 40}, .armBack = {-100, 40}, .legFront = {40, 90}, .legBack = {-10, 60},
            .cloak = 30};
}

Pose DodgeLook::lying() {
    return {.lean = -85, .head = 10, .armFront = {-120, 20}, .armBack = {-140, 10}, .legFront = {80, 10}, .legBack = {70, 20}};
}

Pose DodgeLook::bow() {
    return {.lean = 25, .head = 20, .armFront = {10, 110}, .armBack = {-10, 100}, .legFront = {10, 5}, .legBack = {-10, 5},
            .glow = 0.8};
}

Pose DodgeLook::slump() {
    return {.lean = 40, .head = 35, .armFront = {-5, 5}, .armBack = {5, 5}, .legFront = {50, 100}, .legBack = {-10, 90}};
}

}  // namespace dodgeFighter
