/*
 * Holds the fighter's proportions, colours and poses for the clip, the face and the movie to
 * share. `build` feeds both the drawn figure and the stock poses, so a change of proportions
 * reaches both. Some poses are written out in full, some are taken from the stock set unchanged,
 * and two are stock poses with a few values replaced. Nothing is kept between calls.
 */
#include "DodgeLook.h"

namespace dodgeFighter {

using kit::Pose;

kit::Build DodgeLook::build() {
    return {.body = {.height = 112, .bulk = 0.8, .head = 0.95, .legs = 1.05, .shoulders = 0.9},
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None, .cover = kit::Face::Cover::Mask},
            .hair = kit::Build::Hair::Long,
            .headgear = kit::Build::Headgear::Hood,
            .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash,
                        .cape = 0.42}};
}

// Trim and weapon share the bone colour that the bursts, spikes and gauge pips use, so a change of
// that constant recolours them together.
kit::Figure DodgeLook::figure() {
    return {build(),
            {.skin = 0xE6DCCB, .hair = 0x2A2C3C, .main = 0x434B68, .second = 0x23263A, .trim = boneColor, .weapon = boneColor,
             .eye = 0x3AA0FF, .outline = 0x10121C, .glow = glowColor, .metal = 0x8A90A8, .leather = 0x30283A}};
}

Pose DodgeLook::stand() {
    // Works on its own copy, so the values not set here stay as the stock pose has them.
    Pose p = stock().stand();
    p.armFront = {25, 60};
    p.armBack = {-15, 40};
    p.open = 0.6;
    return p;
}

// A negative lift raises the body: 24 here, against 30 in flight and 10 in the jump.
Pose DodgeLook::hover() {
    return {.lift = -24, .lean = 8, .armFront = {60, 30}, .armBack = {-60, 30}, .legFront = {30, 60}, .legBack = {-5, 70},
            .glow = 0.4, .cloak = 20, .open = 1};
}

Pose DodgeLook::stride(bool frontLegAhead) {
    // The sign swaps the limbs: true puts the front leg at 30 and its arm at -25, false puts them
    // at -30 and 25. The second number of each pair is a bend and keeps its sign, so the joints do
    // not fold the wrong way.
    double s = frontLegAhead ? 1 : -1;
    return {.lean = 10, .armFront = {-25 * s, 30}, .armBack = {25 * s, 30}, .legFront = {30 * s, 20}, .legBack = {-30 * s, 25},
            .cloak = 10};
}

Pose DodgeLook::fly() {
    // The head turns back by 20 against the body's lean of 45, so the fighter does not look
    // straight down.
    return {.lift = -30, .lean = 45, .head = -20, .armFront = {-40, 10}, .armBack = {-60, 10}, .legFront = {-20, 30},
            .legBack = {-40, 20}, .glow = 0.5, .cloak = 50};
}

Pose DodgeLook::dash() {
    return {.lean = 35, .head = -10, .armFront = {-50, 20}, .armBack = {-70, 20}, .legFront = {50, 40}, .legBack = {-45, 10},
            .cloak = 55};
}

Pose DodgeLook::sway() {
    // Leans away from the opponent, the opposite sign to the dash, with the cloak swinging the
    // other way as well.
    return {.lean = -25, .head = 10, .armFront = {70, 80}, .armBack = {-80, 30}, .legFront = {35, 30}, .legBack = {-25, 50},
            .glow = 0.3, .cloak = -20, .open = 1};
}

Pose DodgeLook::hurt() {
    Pose p = stock().hurt();
    // Only the lean and the head differ from the stock hurt pose; the limbs stay as they come.
    p.lean = -30;
    p.head = 25;
    return p;
}

Pose DodgeLook::summon() {
    // The front arm points nearly level ahead at 95; `raise` takes it overhead to 165.
    return {.lean = 15, .armFront = {95, 5}, .armBack = {60, 40}, .legFront = {35, 25}, .legBack = {-30, 10}, .glow = 0.6,
            .cloak = 20, .open = 1, .face = kit::Expression::Fierce};
}

Pose DodgeLook::raise() {
    return {.lean = -10, .head = -15, .armFront = {165, 10}, .armBack = {150, 20}, .legFront = {15, 10}, .legBack = {-15, 10},
            .glow = 1, .cloak = 10, .open = 1, .face = kit::Expression::Fierce};
}

Pose DodgeLook::slam() {
    return {.lean = 35, .head = 10, .armFront = {60, 10}, .armBack = {45, 20}, .legFront = {60, 80}, .legBack = {-30, 30},
            .glow = 0.7, .cloak = 35, .open = 1, .face = kit::Expression::Fierce};
}

Pose DodgeLook::fling(bool upward) {
    // Two separate poses, not a mirrored one: upward leans back with the front arm at 175, while
    // downward bends forward with it at 20 and the front knee deeply bent.
    return upward ? Pose{.lean = -15, .head = -20, .armFront = {175, 0}, .armBack = {120, 30}, .legFront = {20, 5},
                         .legBack = {-20, 15}, .glow = 0.5, .open = 1, .face = kit::Expression::Fierce}
                  : Pose{.lean = 30, .head = 15, .armFront = {20, 0}, .armBack = {40, 30}, .legFront = {45, 70},
                         .legBack = {-30, 20}, .glow = 0.5, .cloak = 25, .open = 1, .face = kit::Expression::Fierce};
}

Pose DodgeLook::grab() {
    return {.lean = 20, .armFront = {90, 0}, .armBack = {80, 10}, .legFront = {40, 30}, .legBack = {-35, 10}, .cloak = 15,
            .open = 1};
}

Pose DodgeLook::guard() { return stock().guard(); }

Pose DodgeLook::crouch() { return stock().crouch(); }

Pose DodgeLook::jump() {
    return {.lift = -10, .lean = 5, .armFront = {110, 40}, .armBack = {-100, 40}, .legFront = {40, 90}, .legBack = {-10, 60},
            .cloak = 30};
}

Pose DodgeLook::lying() { return stock().lying(); }

Pose DodgeLook::bow() {
    return {.lean = 25, .head = 20, .armFront = {10, 110}, .armBack = {-10, 100}, .legFront = {10, 5}, .legBack = {-10, 5},
            .glow = 0.8, .face = kit::Expression::Win};
}

// The defeat picture comes straight from the stock set's losing pose.
Pose DodgeLook::slump() { return stock().lose(); }

// Makes a new set on each call from the current build, so callers may change the pose they get
// without touching another's.
kit::PoseSet DodgeLook::stock() { return kit::PoseSet(build()); }

}  // namespace dodgeFighter
