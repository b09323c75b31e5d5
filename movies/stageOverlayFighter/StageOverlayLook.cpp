/*
 * Builds the fighter's drawn figure and key poses as one value. The root takes its portraits from
 * it, the movie its super-move faces, and the move files the sketches of their moves, so a change
 * here shows in all of them.
 */
#include "StageOverlayLook.h"

namespace stageOverlayFighter {

using kit::Expression;

// Each call builds a new value from constants and locals. The move files call it while their
// namespace-level sketches are initialised, so it must not come to rely on state set up later.
kit::SketchLook StageOverlayLook::look() {
    // Used twice below, for the figure and for the stock poses, so that both share the same
    // proportions.
    const kit::Build b{.body = {.height = 124, .bulk = 0.8, .head = 0.95, .legs = 1.12, .shoulders = 0.98, .hips = 0.88, .arms = 1.04},
                       .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .cover = kit::Face::Cover::Visor},
                       .hair = kit::Build::Hair::Spiky,
                       .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Short,
                                   .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Band,
                                   .collar = kit::Costume::Collar::High, .scarf = true, .boots = true, .gloves = true},
                       .weapon = kit::Build::Weapon::None};
    // A field a pose leaves out keeps its type's default: `stance` and `air` name no face,
    // `strike` no lift.
    return {.figure = {b,
                       {.skin = 0xC89070, .hair = blueColor, .main = 0x7A1F3D, .second = 0x1A1A2A, .trim = goldColor,
                        .weapon = goldColor, .eye = 0x80E0FF, .outline = 0x100818, .glow = goldColor, .metal = 0xC8A040,
                        .leather = 0x2A1A20}},
            .stance = {.lean = 8, .armFront = {60, 90}, .armBack = {40, 100}, .legFront = {22, 14}, .legBack = {-26, 10}, .cloak = 10},
            .windup = {.lean = -8, .armFront = {140, 60}, .armBack = {-30, 60}, .legFront = {26, 18}, .legBack = {-26, 8},
                       .cloak = 20, .face = Expression::Fierce},
            .strike = {.lean = 22, .armFront = {92, 0}, .armBack = {-20, 70}, .legFront = {44, 24}, .legBack = {-36, 6},
                       .cloak = 40, .face = Expression::Fierce},
            .thrust = {.lean = -10, .armFront = {40, 60}, .armBack = {-20, 40}, .legFront = {95, 0}, .legBack = {-12, 6},
                       .cloak = 30, .face = Expression::Fierce},
            .raise = {.lift = -6, .lean = -6, .head = -10, .armFront = {175, 0}, .armBack = {150, 30}, .legFront = {12, 4},
                      .legBack = {-12, 4}, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 18, .armFront = {110, 20}, .armBack = {-30, 50}, .legFront = {70, 90},
                    .legBack = {20, 80}, .cloak = 50},
            .stock = kit::PoseSet(b)};
}

}  // namespace stageOverlayFighter
