/*
 * Holds the fighter's proportions, colours and key poses, and hands them out in three forms: a
 * figure to draw, a look that adds the poses, and a sketch that makes move art from that look.
 * Each form is built from the one before, so an edit to the build or the colours reaches the clip
 * and the portraits alike.
 */
#include "MultiJumpLook.h"

#include "BlowArt.h"

namespace multiJumpFighter {

using kit::Expression;

namespace {

// Shared by figure() and the stock poses in look(), so that both are made for the same body.
kit::Build build() {
    return {.body = {.height = 124, .bulk = 0.74, .head = 0.96, .legs = 1.24, .shoulders = 0.88, .hips = 0.9, .arms = 1.04},
            .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Slanted, .paint = true},
            .hair = kit::Build::Hair::Ponytail,
            .headgear = kit::Build::Headgear::Band,
            .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Short,
                        .belt = kit::Costume::Belt::Rope, .scarf = true, .boots = true, .gloves = true},
            .ears = kit::Build::Ears::Pointed,
            .weapon = kit::Build::Weapon::Orb};
}

}  // namespace

// Jacket, orb and glow take the named colours that the shots and effects also use, so changing a
// constant recolours both.
kit::Figure MultiJumpLook::figure() {
    return {build(),
            {.skin = 0xF2CBA4, .hair = 0x2FB8A8, .main = amberColor, .second = 0x1C5664, .trim = 0xF8F8F0,
             .weapon = bubbleColor, .eye = 0x1A4A60, .outline = 0x10202A, .glow = skyColor, .metal = 0x8AA8B8,
             .leather = 0x6A4226}};
}

// Fields left out of a pose keep their defaults: only the raise sets a glow, and the stance and
// the air pose name no expression.
kit::SketchLook MultiJumpLook::look() {
    return {.figure = figure(),
            .stance = {.lift = -2, .lean = 6, .armFront = {50, 70}, .armBack = {-20, 40}, .legFront = {16, 14}, .legBack = {-16, 10},
                       .cloak = 12, .open = 1},
            .windup = {.lean = -6, .head = -4, .armFront = {130, 40}, .armBack = {-40, 50}, .legFront = {26, 30},
                       .legBack = {-22, 14}, .cloak = 22, .open = 1, .face = Expression::Fierce},
            .strike = {.lean = 18, .armFront = {90, 0}, .armBack = {-35, 40}, .legFront = {80, 10}, .legBack = {-30, 6},
                       .cloak = 40, .face = Expression::Fierce},
            .thrust = {.lean = 26, .armFront = {100, 0}, .armBack = {70, 20}, .legFront = {50, 34}, .legBack = {-44, 8},
                       .cloak = 45, .open = 1, .face = Expression::Fierce},
            .raise = {.lift = -10, .lean = -10, .head = -10, .armFront = {160, 20}, .armBack = {140, 30}, .legFront = {30, 60},
                      .legBack = {-10, 20}, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -24, .lean = 12, .armFront = {120, 40}, .armBack = {-50, 60}, .legFront = {80, 120},
                    .legBack = {30, 110}, .cloak = 60, .open = 1},
            .stock = kit::PoseSet(build())};
}

// The static local is built once, on the first call, and lives on, so the references bound to it
// at start-up in the clip's sources stay valid.
const kit::MoveSketch& MultiJumpLook::sketch() {
    static const kit::MoveSketch drawn{look(), skyColor};
    return drawn;
}

// Suits art that would begin and end on the ground, such as the blow of 跳砍, when the move is used
// in a jump.
kit::MoveArt MultiJumpLook::aloft(kit::MoveArt art) { return kit::airborne(std::move(art), look().air); }

}  // namespace multiJumpFighter
