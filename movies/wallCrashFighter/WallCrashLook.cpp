/*
 * Describes the fighter's body, colours and key poses as plain values. `build` is the common base:
 * `figure` adds the palette to it and `stock` makes the template's ready poses from it, so both
 * share the same proportions. The pose functions keep no state and return a fresh value, which
 * callers may alter without touching other moves. Members left out of an initialiser keep their
 * defaults, and the designators have to stay in the order the struct declares them.
 */
#include "WallCrashLook.h"

namespace wallCrashFighter {

using kit::Expression;
using kit::Pose;

// The weapon length of 78 is a number of its own, not computed from the height of 128, so resizing
// the body here does not change it.
kit::Build WallCrashLook::build() {
    return {.body = {.height = 128, .bulk = 0.85, .head = 0.92, .legs = 1.1, .shoulders = 1.02, .hips = 0.9, .arms = 1.06},
            .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted, .scar = true},
            .hair = kit::Build::Hair::Long,
            .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                        .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .cape = 0.32,
                        .scarf = true, .boots = true, .gloves = true},
            .weapon = kit::Build::Weapon::Greatsword,
            .weaponLength = 78};
}

// The glow reuses `stormColor`, which also tints the slashes, wind and aura in WallCrashMoves;
// changing that constant recolours them together.
kit::Figure WallCrashLook::figure() {
    return {build(),
            {.skin = 0xE6C2A0, .hair = 0xD8E0E8, .main = 0x2B5C8E, .second = 0x343C48, .trim = 0xB8C4CC, .weapon = 0xCFE4F2,
             .eye = 0x1C3A5A, .outline = 0x0E1420, .glow = stormColor, .metal = 0x8894A4, .leather = 0x3A2A22}};
}

// Guard, hurt, lying and crouch poses come from here, so they follow any change to `build`. Each
// call makes a new set.
kit::PoseSet WallCrashLook::stock() { return kit::PoseSet(build()); }

// The resting pose that many moves start from or return to, among them the stand, dash, back-step,
// rise, landing and intro. Changing it shifts the joins between all of those at once.
Pose WallCrashLook::stance() {
    return {.lean = 6, .armFront = {40, 70}, .armBack = {20, 80}, .legFront = {20, 12}, .legBack = {-24, 10}, .weapon = -40,
            .cloak = 6};
}

Pose WallCrashLook::ease() {
    return {.lean = 2, .head = -4, .armFront = {10, 30}, .armBack = {-10, 20}, .legFront = {12, 6}, .legBack = {-12, 6},
            .weapon = 80, .cloak = 3};
}

// The sign `s` swaps the legs: true gives 28 in front and -28 behind, false the reverse. The back
// arm swings against it, 20 - 15 = 5 or 20 + 15 = 35, while the front arm and weapon stay still.
Pose WallCrashLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 10, .armFront = {40, 70}, .armBack = {20 - 15 * s, 60}, .legFront = {28 * s, 18}, .legBack = {-28 * s, 20},
            .weapon = -40, .cloak = 14};
}

// The back-step copies this pose and replaces only the lean, so limb changes made here show in
// both moves.
Pose WallCrashLook::sprint() {
    return {.lean = 34, .head = -10, .armFront = {-20, 40}, .armBack = {-60, 30}, .legFront = {60, 50}, .legBack = {-45, 20},
            .weapon = 30, .cloak = 55};
}

// Paired with `slash`: between the two the lean goes from -6 to 26 and the front arm drops from
// 150 to 70, which gives the swing its travel.
Pose WallCrashLook::windUp() {
    return {.lean = -6, .armFront = {150, 40}, .armBack = {130, 50}, .legFront = {30, 20}, .legBack = {-30, 14}, .weapon = 10,
            .cloak = 10, .face = Expression::Fierce};
}

Pose WallCrashLook::slash() {
    return {.lean = 26, .armFront = {70, 0}, .armBack = {60, 20}, .legFront = {48, 30}, .legBack = {-36, 8}, .weapon = 0,
            .cloak = 30, .face = Expression::Fierce};
}

Pose WallCrashLook::lowSlash() {
    return {.lean = 34, .armFront = {30, 0}, .armBack = {20, 30}, .legFront = {56, 50}, .legBack = {-44, 12}, .weapon = 10,
            .cloak = 34, .face = Expression::Fierce};
}

Pose WallCrashLook::thrust() {
    return {.lean = 30, .armFront = {90, 0}, .armBack = {85, 10}, .legFront = {60, 36}, .legBack = {-50, 6}, .weapon = 0,
            .cloak = 40, .face = Expression::Fierce};
}

Pose WallCrashLook::overhead() {
    return {.lean = -10, .head = -8, .armFront = {175, 10}, .armBack = {165, 20}, .legFront = {22, 12}, .legBack = {-26, 10},
            .weapon = 0, .cloak = 12, .face = Expression::Fierce};
}

Pose WallCrashLook::rising() {
    return {.lift = -10, .lean = -4, .armFront = {160, 0}, .armBack = {120, 30}, .legFront = {30, 60}, .legBack = {-10, 10},
            .weapon = -10, .cloak = 36, .face = Expression::Fierce};
}

// Also serves as the whole jump, held as a single pose, so it has to read well without a blow.
Pose WallCrashLook::airSlash() {
    return {.lift = -16, .lean = 20, .armFront = {100, 10}, .armBack = {70, 30}, .legFront = {70, 100}, .legBack = {30, 90},
            .weapon = 20, .cloak = 40, .face = Expression::Fierce};
}

// The furthest forward lean and the widest cloak of the poses here.
Pose WallCrashLook::dive() {
    return {.lift = -10, .lean = 60, .armFront = {40, 0}, .armBack = {30, 20}, .legFront = {20, 40}, .legBack = {-30, 20},
            .weapon = 0, .cloak = 70, .face = Expression::Fierce};
}

Pose WallCrashLook::kick() {
    return {.lean = -14, .armFront = {30, 60}, .armBack = {-20, 40}, .legFront = {95, 5}, .legBack = {-14, 6}, .weapon = -50,
            .cloak = 20, .face = Expression::Fierce};
}

// The one pose at full glow; `hover` has 0.7 and `ward` 0.5. It sets no expression, so the face
// stays at the default.
Pose WallCrashLook::gather() {
    return {.lean = 0, .head = 6, .armFront = {60, 110}, .armBack = {50, 110}, .legFront = {28, 26}, .legBack = {-28, 22},
            .weapon = -90, .glow = 1, .cloak = 25, .open = 1};
}

Pose WallCrashLook::stomp() {
    return {.lean = 18, .armFront = {-30, 20}, .armBack = {-50, 10}, .legFront = {40, 70}, .legBack = {-40, 30}, .weapon = 60,
            .cloak = 28, .face = Expression::Fierce};
}

Pose WallCrashLook::grab() {
    return {.lean = 20, .armFront = {85, 20}, .armBack = {40, 90}, .legFront = {40, 24}, .legBack = {-32, 10}, .weapon = -60,
            .cloak = 18, .open = 1, .face = Expression::Fierce};
}

Pose WallCrashLook::hover() {
    return {.lift = -20, .lean = -4, .armFront = {120, 30}, .armBack = {-40, 30}, .legFront = {20, 40}, .legBack = {-10, 30},
            .weapon = 30, .glow = 0.7, .cloak = 45};
}

Pose WallCrashLook::ward() {
    return {.lean = -4, .head = 6, .armFront = {100, 120}, .armBack = {70, 100}, .legFront = {30, 28}, .legBack = {-30, 20},
            .weapon = -100, .glow = 0.5, .cloak = 10};
}

// The win move reaches this at frame 20 from the stance.
Pose WallCrashLook::raise() {
    return {.lean = -4, .head = -8, .armFront = {170, 0}, .armBack = {-20, 40}, .legFront = {14, 6}, .legBack = {-14, 6},
            .weapon = 0, .cloak = 20, .face = Expression::Win};
}

// The lose move arrives here at frame 15 from the stock hurt pose.
Pose WallCrashLook::slump() {
    return {.lean = 40, .head = 20, .armFront = {-10, 10}, .armBack = {-20, 10}, .legFront = {30, 60}, .legBack = {-10, 70},
            .weapon = 100, .cloak = 5, .face = Expression::Lose};
}

}  // namespace wallCrashFighter
