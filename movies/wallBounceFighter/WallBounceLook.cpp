/*
 * Describes how the fighter is drawn as a single value: proportions and costume, a palette,
 * hand-set key poses and a stock pose set for the rest. The character clip takes its figure and
 * move art from it, and the root takes the poses for its faces. Nothing is stored between calls,
 * so each caller gets its own copy.
 */
#include "WallBounceLook.h"

namespace wallBounceFighter {

using kit::Expression;

// The static move sketch in WallBounceClip calls this during static initialisation, so it should
// rely on constants only, not on objects set up in another source file.
kit::SketchLook WallBounceLook::look() {
    // Used twice below, for the figure and for the stock poses, so that both keep the same
    // proportions.
    const kit::Build b{.body = {.height = 120, .bulk = 1.18, .head = 0.92, .legs = 1.0, .shoulders = 1.24, .hips = 0.92, .arms = 1.06},
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
                       .hair = kit::Build::Hair::None,
                       .headgear = kit::Build::Headgear::Band,
                       .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare,
                                   .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Rope,
                                   .barefoot = true}};
    // Designated initialisers must stay in the order in which the structs declare their fields. A
    // field left out, such as the face of `stance` and `air`, takes its default.
    return {.figure = {b,
                       {.skin = 0xB07A52, .hair = 0x1A1410, .main = 0x2E5E3A, .second = 0x6A4A2A, .trim = amber,
                        .weapon = 0xD8D8D8, .eye = 0x2A1A10, .outline = 0x120C08, .glow = amber, .metal = 0x8A8070,
                        .leather = 0x141416}},
            .stance = {.lean = 10, .armFront = {60, 100}, .armBack = {30, 110}, .legFront = {24, 18}, .legBack = {-28, 12}, .cloak = 10},
            .windup = {.lean = -6, .head = -4, .armFront = {-30, 120}, .armBack = {40, 100}, .legFront = {30, 24},
                       .legBack = {-30, 14}, .cloak = 24, .face = Expression::Fierce},
            .strike = {.lean = 22, .armFront = {88, 4}, .armBack = {-30, 110}, .legFront = {46, 28}, .legBack = {-40, 8},
                       .cloak = 40, .face = Expression::Fierce},
            .thrust = {.lean = 14, .armFront = {70, 60}, .armBack = {-20, 90}, .legFront = {92, 6}, .legBack = {-30, 10},
                       .cloak = 46, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -8, .head = -12, .armFront = {168, 20}, .armBack = {-30, 60}, .legFront = {14, 6},
                      .legBack = {-14, 6}, .glow = 1, .cloak = 30, .face = Expression::Win},
            .air = {.lift = -14, .lean = 24, .armFront = {100, 30}, .armBack = {-40, 80}, .legFront = {80, 90},
                    .legBack = {10, 100}, .cloak = 56},
            .stock = kit::PoseSet(b)};
}

}  // namespace wallBounceFighter
