/*
 * Supplies the fighter's body, colours and key poses as plain values, built anew on each call, so
 * a caller may alter its copy without touching another's. The figure and the stock pose set both
 * start from the same build, which keeps their proportions in step. The move art then places these
 * poses on frames, and several poses serve more than one move, so an edit here shows in each of
 * them. Pose fields left out keep the defaults of kit::Pose.
 */
#include "ShieldLook.h"

namespace shieldFighter {

using kit::Expression;
using kit::Pose;

kit::Build ShieldLook::build() {
    return {.body = {.height = 124, .bulk = 1.4, .head = 0.9, .legs = 0.92, .shoulders = 1.34, .hips = 1.05, .arms = 1.04},
            .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
            .hair = kit::Build::Hair::Short,
            .headgear = kit::Build::Headgear::Helmet,
            .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Short,
                        .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Sash, .boots = true},
            .weapon = kit::Build::Weapon::Spear,
            .weaponLength = 70,
            .shield = true};
}

// The glow takes the same constant as the bronze rings of the move art, so changing that constant
// recolours both.
kit::Figure ShieldLook::figure() {
    return {build(),
            {.skin = 0xC88A60, .hair = 0x2A1A12, .main = 0x8E1E22, .second = 0x5A1418, .trim = 0xE8B848, .weapon = 0xD8C8A0,
             .eye = 0x2A1A0A, .outline = 0x1A0C08, .glow = bronzeColor, .metal = 0xC08A3A, .leather = 0x4A2E1C}};
}

// Made from build(), so guard, hurt, lying and crouch are drawn for this body rather than for a
// general one.
kit::PoseSet ShieldLook::stock() { return kit::PoseSet(build()); }

Pose ShieldLook::stance() {
    return {.lean = 4, .armFront = {50, 60}, .armBack = {60, 70}, .legFront = {26, 16}, .legBack = {-30, 12}, .weapon = -20};
}

Pose ShieldLook::ease() {
    return {.lean = 0, .head = -4, .armFront = {10, 20}, .armBack = {30, 60}, .legFront = {14, 6}, .legBack = {-14, 6}, .weapon = 90};
}

// The sign swaps the thighs only: true gives 26 and -26, false gives -26 and 26. The second leg
// value stays 20 both times, and arms and spear match the stance, so the upper body holds still
// between steps.
Pose ShieldLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 8, .armFront = {50, 60}, .armBack = {60, 70}, .legFront = {26 * s, 20}, .legBack = {-26 * s, 20}, .weapon = -20};
}

Pose ShieldLook::sprint() {
    return {.lean = 30, .head = -8, .armFront = {20, 50}, .armBack = {80, 60}, .legFront = {58, 50}, .legBack = {-42, 24}, .weapon = 20,
            .cloak = 40};
}

// Blows share this pose through ShieldMoves::blowLook(), so a change alters the lead-in of every
// blow made from that look.
Pose ShieldLook::windUp() {
    return {.lean = -8, .armFront = {-40, 60}, .armBack = {70, 80}, .legFront = {30, 20}, .legBack = {-32, 14}, .weapon = 60,
            .face = Expression::Fierce};
}

Pose ShieldLook::thrust() {
    return {.lean = 24, .armFront = {90, 0}, .armBack = {50, 70}, .legFront = {56, 34}, .legBack = {-46, 6}, .weapon = 0,
            .cloak = 30, .face = Expression::Fierce};
}

// The back arm carries the shield and reaches out at 95 while the front arm stays at 20.
// ShieldMoves::shield ties its hit box to the back hand, so moving this arm moves the box too.
Pose ShieldLook::bash() {
    return {.lean = 20, .armFront = {20, 60}, .armBack = {95, 10}, .legFront = {50, 30}, .legBack = {-40, 8}, .weapon = -30,
            .cloak = 24, .face = Expression::Fierce};
}

Pose ShieldLook::sweep() {
    return {.lean = 36, .armFront = {40, 0}, .armBack = {40, 60}, .legFront = {60, 60}, .legBack = {-50, 10}, .weapon = 20,
            .cloak = 30, .face = Expression::Fierce};
}

Pose ShieldLook::overhead() {
    return {.lean = -10, .head = -8, .armFront = {170, 10}, .armBack = {120, 60}, .legFront = {24, 12}, .legBack = {-26, 10},
            .weapon = 0, .face = Expression::Fierce};
}

// Besides being the air pose of the blow look, this is the whole of ShieldMoves::jump(), so it
// must also read well without a blow.
Pose ShieldLook::airStrike() {
    return {.lift = -14, .lean = 18, .armFront = {100, 10}, .armBack = {60, 60}, .legFront = {70, 100}, .legBack = {30, 90},
            .weapon = 10, .cloak = 30, .face = Expression::Fierce};
}

Pose ShieldLook::dive() {
    return {.lift = -10, .lean = 55, .armFront = {30, 0}, .armBack = {90, 30}, .legFront = {20, 40}, .legBack = {-30, 20},
            .weapon = 0, .cloak = 60, .face = Expression::Fierce};
}

Pose ShieldLook::kick() {
    return {.lean = -12, .armFront = {30, 50}, .armBack = {70, 60}, .legFront = {95, 5}, .legBack = {-14, 6}, .weapon = -40,
            .face = Expression::Fierce};
}

Pose ShieldLook::gather() {
    return {.lean = 0, .head = 6, .armFront = {70, 110}, .armBack = {80, 90}, .legFront = {30, 26}, .legBack = {-30, 22},
            .weapon = -90, .glow = 1, .open = 1};
}

Pose ShieldLook::stomp() {
    return {.lean = 14, .armFront = {-20, 30}, .armBack = {40, 50}, .legFront = {40, 70}, .legBack = {-40, 30}, .weapon = 60,
            .face = Expression::Fierce};
}

// backStep() copies this pose and replaces only the lean, so the head, limbs and glow set here
// appear there as well.
Pose ShieldLook::brace() {
    return {.lean = 10, .head = 8, .armFront = {40, 80}, .armBack = {100, 40}, .legFront = {36, 36}, .legBack = {-36, 24},
            .weapon = -60, .glow = 0.6};
}

Pose ShieldLook::raise() {
    return {.lean = -4, .head = -8, .armFront = {170, 0}, .armBack = {60, 70}, .legFront = {14, 6}, .legBack = {-14, 6},
            .weapon = 0, .face = Expression::Win};
}

Pose ShieldLook::slump() {
    return {.lean = 40, .head = 20, .armFront = {-10, 10}, .armBack = {-20, 10}, .legFront = {30, 60}, .legBack = {-10, 70},
            .weapon = 100, .face = Expression::Lose};
}

}  // namespace shieldFighter
