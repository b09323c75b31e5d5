/*
 * Builds the fighter's figure from body proportions and a palette, and supplies the key poses that
 * PlainMoves places on its time offsets. Most poses are written out as angles; crouch, hurt, lying
 * and slump come from the stock set made for the same build. Since blows are struck from the pose,
 * changing a limb here can move hit boxes as well as the drawing, in every move that uses that
 * pose.
 */
#include "PlainLook.h"

namespace plainFighter {

using kit::Expression;
using kit::Pose;

kit::Build PlainLook::build() {
    return {.body = {.height = 116, .bulk = 1.15, .legs = 0.95, .shoulders = 1.22, .hips = 0.9, .arms = 1.05},
            .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Stubble},
            .hair = kit::Build::Hair::Topknot,
            .headgear = kit::Build::Headgear::Band,
            .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare,
                        .belt = kit::Costume::Belt::Sash, .gloves = true, .barefoot = true}};
}

// Joins the build to its colours. The clip and all three faces take their figure from here, so a
// change shows in both. The glow shares fireColor with the moves' bursts and auras.
kit::Figure PlainLook::figure() {
    return {build(),
            {.skin = 0xD9A57C, .hair = 0x1A1414, .main = 0xA8231F, .second = 0x2A2226, .trim = 0x1E1A1C, .weapon = 0xC8C0B0,
             .eye = 0x1A1010, .outline = 0x140E0E, .glow = fireColor, .metal = 0x8A8078, .leather = 0xE9DCC0}};
}

// Makes a fresh set on each call, so a caller may alter the pose it takes without touching later
// ones.
kit::PoseSet PlainLook::stock() { return kit::PoseSet(build()); }

Pose PlainLook::stance() {
    // Fields must keep the order in which Pose declares them, as designated initializers demand;
    // those left out keep their defaults.
    return {.lean = 8, .armFront = {70, 95}, .armBack = {40, 110}, .legFront = {22, 16}, .legBack = {-22, 12}, .cloak = 5};
}

Pose PlainLook::stride(bool frontLegAhead) {
    // The sign swaps the legs and swings the arms against them: with true the front leg is at 30
    // and the front arm at 60 - 20 = 40, with false they are at -30 and 80.
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 10, .armFront = {60 - 20 * s, 95}, .armBack = {40 + 20 * s, 105}, .legFront = {30 * s, 18},
            .legBack = {-30 * s, 22}, .cloak = 12};
}

Pose PlainLook::dash() {
    return {.lean = 38, .head = -12, .armFront = {-40, 40}, .armBack = {-65, 30}, .legFront = {55, 45}, .legBack = {-50, 12},
            .cloak = 50};
}

Pose PlainLook::guard() {
    return {.lean = 4, .head = 8, .armFront = {115, 140}, .armBack = {95, 135}, .legFront = {25, 30}, .legBack = {-25, 20}};
}

Pose PlainLook::crouch() { return stock().crouch(); }

Pose PlainLook::tuck() {
    return {.lift = -14, .lean = 15, .armFront = {60, 100}, .armBack = {30, 110}, .legFront = {75, 120}, .legBack = {40, 120},
            .cloak = 30};
}

// Also a blow of the palm flurry and the ultimate, so a change here reaches beyond 砍1.
Pose PlainLook::jab() {
    return {.lean = 16, .armFront = {92, 0}, .armBack = {35, 115}, .legFront = {38, 25}, .legBack = {-30, 10},
            .face = Expression::Fierce};
}

// The back arm is the straight one here, which is why the move's box hangs on the back hand.
Pose PlainLook::cross() {
    return {.lean = 24, .armFront = {40, 110}, .armBack = {95, 0}, .legFront = {45, 30}, .legBack = {-35, 8},
            .face = Expression::Fierce};
}

Pose PlainLook::kick() {
    return {.lean = -18, .head = 10, .armFront = {50, 90}, .armBack = {-40, 60}, .legFront = {105, 5}, .legBack = {-8, 8},
            .cloak = 15, .face = Expression::Fierce};
}

Pose PlainLook::uppercut() {
    return {.lift = -10, .lean = -12, .head = -15, .armFront = {170, 25}, .armBack = {-30, 70}, .legFront = {40, 70},
            .legBack = {-20, 15}, .cloak = 25, .face = Expression::Fierce};
}

// Shared by the strike, the surge, the heavy palm and the supers; the weaker glow, 0.6 against 1
// in gather, follows the charge.
Pose PlainLook::palm() {
    return {.lean = 26, .armFront = {90, 0}, .armBack = {86, 8}, .legFront = {60, 40}, .legBack = {-50, 8}, .glow = 0.6,
            .cloak = 20, .open = 1, .face = Expression::Fierce};
}

// The lift of -30 is the largest in this file.
Pose PlainLook::diveKick() {
    return {.lift = -30, .lean = 40, .head = 15, .armFront = {-30, 40}, .armBack = {-60, 30}, .legFront = {70, 0},
            .legBack = {10, 90}, .cloak = 45, .face = Expression::Fierce};
}

Pose PlainLook::knee() {
    return {.lift = -26, .lean = -8, .armFront = {120, 60}, .armBack = {100, 70}, .legFront = {95, 130}, .legBack = {-15, 40},
            .cloak = 30, .face = Expression::Fierce};
}

Pose PlainLook::spinKick() {
    return {.lift = -18, .lean = -30, .head = 20, .armFront = {-80, 20}, .armBack = {-110, 20}, .legFront = {120, 0},
            .legBack = {-20, 60}, .cloak = 40, .face = Expression::Fierce};
}

// The full glow marks the charge, and the moves lay an aura over much of the time it is held.
Pose PlainLook::gather() {
    return {.lean = -4, .head = -8, .armFront = {30, 120}, .armBack = {20, 125}, .legFront = {28, 30}, .legBack = {-28, 26},
            .glow = 1, .cloak = 20, .face = Expression::Fierce};
}

Pose PlainLook::grab() {
    return {.lean = 22, .armFront = {88, 10}, .armBack = {80, 20}, .legFront = {40, 30}, .legBack = {-35, 10}, .open = 1};
}

Pose PlainLook::heave() {
    return {.lean = -28, .head = -20, .armFront = {170, 10}, .armBack = {160, 20}, .legFront = {20, 20}, .legBack = {-35, 25},
            .cloak = 25, .open = 1, .face = Expression::Fierce};
}

Pose PlainLook::hurt() {
    // Only lean and head differ from the stock pose; the limbs stay as the build gives them.
    Pose p = stock().hurt();
    p.lean = -28;
    p.head = 24;
    return p;
}

Pose PlainLook::lying() { return stock().lying(); }

Pose PlainLook::bow() {
    return {.lean = 28, .head = 20, .armFront = {15, 120}, .armBack = {-5, 110}, .legFront = {8, 4}, .legBack = {-8, 4},
            .face = Expression::Win};
}

Pose PlainLook::raise() {
    return {.lean = -8, .head = -14, .armFront = {168, 10}, .armBack = {30, 120}, .legFront = {14, 8}, .legBack = {-14, 8},
            .glow = 0.5, .face = Expression::Win};
}

// The stock set calls this pose lose.
Pose PlainLook::slump() { return stock().lose(); }

}  // namespace plainFighter
