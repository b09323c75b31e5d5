/*
 * Holds the looks of the three fighters and the poses that their moves are drawn in. Each function
 * builds a fresh value from constants and shares no state, so a change to one affects only the
 * moves that use it. Fields that a pose does not name keep the defaults of `Pose`, and those that
 * are named must stay in the order in which the type declares them. The clips hand the figures to
 * their base class and the poses to the move builders.
 */
#include "RateLook.h"

namespace frameRateFighter {

using kit::Build;
using kit::Costume;
using kit::Expression;
using kit::Face;
using kit::Pose;

// The glow is `fanColor`, the same colour that `RateClip` gives to most of its swings, so the
// figure and its effects change together.
kit::Figure RateLook::first() {
    const Build build{.body = {.height = 120, .bulk = 0.8, .legs = 1.15, .shoulders = 0.85, .hips = 1, .arms = 1},
                      .face = {.eyes = Face::Eyes::Sharp, .brows = Face::Brows::Slanted},
                      .hair = Build::Hair::Braid,
                      .costume = {.lower = Costume::Lower::Coat, .sleeves = Costume::Sleeves::Full, .belt = Costume::Belt::Sash,
                                  .collar = Costume::Collar::High, .boots = true},
                      .weapon = Build::Weapon::Fan,
                      .weaponLength = 36};
    return {build,
            {.skin = 0xF2D0B8, .hair = 0xD8DCE8, .main = 0xB0203A, .second = 0x141218, .trim = 0xE8E0D0, .weapon = 0xC8D0E0,
             .eye = 0x301018, .outline = 0x100A0E, .glow = fanColor, .metal = 0xB8C0D0, .leather = 0x2A1A1A}};
}

kit::Figure RateLook::second() {
    const Build build{.body = {.height = 104, .bulk = 1.45, .legs = 0.85, .shoulders = 1.3, .hips = 1.2, .arms = 1.1},
                      .face = {.eyes = Face::Eyes::Round, .brows = Face::Brows::Thick},
                      .hair = Build::Hair::None,
                      .costume = {.lower = Costume::Lower::Robe, .sleeves = Costume::Sleeves::Bare, .belt = Costume::Belt::Rope,
                                  .barefoot = true}};
    return {build,
            {.skin = 0xC08858, .hair = 0x201008, .main = 0xE89A20, .second = 0x8A4A10, .trim = 0x6A2A10, .weapon = 0xC0C0C0,
             .eye = 0x201008, .outline = 0x1A0E06, .glow = palmColor, .metal = 0x807060, .leather = 0x5A3A20}};
}

// The tallest build, at 126, with the longest legs for its body at 1.25. Its glow is `mossColor`,
// which `GuestClip` also passes to its moves.
kit::Figure RateLook::third() {
    const Build build{.body = {.height = 126, .bulk = 0.9, .legs = 1.25, .shoulders = 1, .hips = 0.9, .arms = 1.05},
                      .face = {.eyes = Face::Eyes::Narrow, .brows = Face::Brows::Plain, .beard = Face::Beard::Stubble},
                      .hair = Build::Hair::Spiky,
                      .headgear = Build::Headgear::Band,
                      .costume = {.lower = Costume::Lower::Shorts, .sleeves = Costume::Sleeves::Short, .armour = Costume::Armour::Light,
                                  .belt = Costume::Belt::Band, .gloves = true},
                      .weapon = Build::Weapon::Daggers,
                      .weaponLength = 26};
    return {build,
            {.skin = 0xD8A880, .hair = 0x4A3020, .main = 0x3A6A30, .second = 0x2A3A20, .trim = 0xC0A060, .weapon = 0xD0D8D8,
             .eye = 0x102010, .outline = 0x0C140A, .glow = mossColor, .metal = 0x8A8A70, .leather = 0x6A4A2A}};
}

Pose RateLook::stance() {
    return {.lean = 4, .armFront = {70, 80}, .armBack = {20, 120}, .legFront = {22, 10}, .legBack = {-20, 12}};
}

// `s` mirrors the step. With the front leg ahead the legs are at 26 and -26 and the arms at 37 and
// 48; otherwise the legs swap sign and the arms are at 73 and 12. The front arm thus goes back as
// its leg goes forward. Only the first number of each limb changes.
Pose RateLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 6, .armFront = {55 - 18 * s, 85}, .armBack = {30 + 18 * s, 100}, .legFront = {26 * s, 14},
            .legBack = {-26 * s, 18}, .cloak = 12};
}

Pose RateLook::dash() {
    return {.lean = 36, .head = -8, .armFront = {-40, 20}, .armBack = {-65, 20}, .legFront = {48, 36}, .legBack = {-50, 12},
            .cloak = 60};
}

Pose RateLook::guard() {
    return {.lean = 0, .head = 6, .armFront = {115, 135}, .armBack = {95, 125}, .legFront = {20, 26}, .legBack = {-20, 16}};
}

// Serves jumping, falling and landing alike, so a change shows in all of them.
Pose RateLook::tuck() {
    return {.lift = -10, .lean = 10, .armFront = {60, 95}, .armBack = {25, 110}, .legFront = {75, 110}, .legBack = {45, 110},
            .cloak = 30};
}

Pose RateLook::strike() {
    return {.lean = 16, .armFront = {92, 5}, .armBack = {25, 115}, .legFront = {34, 22}, .legBack = {-28, 8},
            .face = Expression::Fierce};
}

// Leans back by 16 against the front leg raised to 100, where the strike pose leans forward by the
// same amount.
Pose RateLook::kick() {
    return {.lean = -16, .armFront = {45, 55}, .armBack = {-25, 55}, .legFront = {100, 0}, .legBack = {-8, 6},
            .cloak = 25, .face = Expression::Fierce};
}

Pose RateLook::sweep() {
    return {.lift = 20, .lean = 24, .armFront = {150, 20}, .armBack = {-40, 30}, .legFront = {60, 90}, .legBack = {-60, 20},
            .cloak = 45, .face = Expression::Fierce};
}

Pose RateLook::gather() {
    return {.lift = 2, .head = -8, .armFront = {160, 30}, .armBack = {150, 30}, .legFront = {26, 28}, .legBack = {-26, 28},
            .cloak = 35, .face = Expression::Fierce};
}

Pose RateLook::hurt() {
    return {.lean = -20, .head = 16, .armFront = {-25, 35}, .armBack = {-45, 30}, .legFront = {14, 18}, .legBack = {-22, 12},
            .face = Expression::Hurt};
}

// The lean of -90 lays the body flat, and the lift of 70, the largest of all the poses, goes with
// it; change the two together.
Pose RateLook::lying() {
    return {.lift = 70, .lean = -90, .armFront = {-15, 10}, .armBack = {-35, 10}, .legFront = {6, 4}, .legBack = {-6, 4},
            .face = Expression::Lose};
}

// Used for the opening as well as for the win, so the winning face shows in both.
Pose RateLook::raise() {
    return {.head = -12, .armFront = {165, 20}, .armBack = {10, 90}, .legFront = {14, 6}, .legBack = {-14, 6},
            .cloak = 20, .face = Expression::Win};
}

// Both clips end a defeat on this pose and stop there, so it stays in view.
Pose RateLook::slump() {
    return {.lift = 22, .lean = 32, .head = 28, .armFront = {-12, 18}, .armBack = {-22, 18}, .legFront = {62, 108},
            .legBack = {12, 98}, .face = Expression::Hurt};
}

}  // namespace frameRateFighter
