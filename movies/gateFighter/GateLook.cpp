/*
 * Builds the fighter's whole appearance as one value: a body build, its colours, six key poses and
 * the stock pose set. The root takes its portrait figure and its ready, win and lose faces from
 * here, and the effect clips share the three colour constants.
 */
#include "GateLook.h"

namespace gateFighter {

using kit::Expression;

kit::SketchLook GateLook::look() {
    // One build feeds both the coloured figure below and the stock poses at the end, so a change
    // of proportions reaches both.
    const kit::Build b{.body = {.height = 124, .bulk = 0.95, .head = 0.95, .legs = 1.05, .shoulders = 1.15, .hips = 0.9, .arms = 1.05},
                       .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick, .paint = true},
                       .hair = kit::Build::Hair::Mane,
                       .headgear = kit::Build::Headgear::Band,
                       .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare,
                                   .belt = kit::Costume::Belt::Rope, .scarf = true, .gloves = true, .barefoot = true}};
    // Designated initialisers must keep the order in which the fields are declared. A field that a
    // pose leaves out takes its type's default; `stance` and `air`, for example, name no face.
    return {.figure = {b,
                       {.skin = 0xC88C64, .hair = 0xD0301C, .main = ashColor, .second = 0x901818, .trim = goldColor,
                        .weapon = goldColor, .eye = goldColor, .outline = 0x100808, .glow = emberColor, .metal = 0x807060,
                        .leather = 0x503020}},
            .stance = {.lean = 6, .armFront = {60, 70}, .armBack = {20, 80}, .legFront = {18, 10}, .legBack = {-18, 8}, .cloak = 10},
            .windup = {.lean = -8, .head = -4, .armFront = {150, 40}, .armBack = {100, 60}, .legFront = {26, 18},
                       .legBack = {-24, 10}, .cloak = 20, .face = Expression::Fierce},
            .strike = {.lean = 18, .armFront = {90, 0}, .armBack = {-20, 70}, .legFront = {40, 20}, .legBack = {-34, 8},
                       .cloak = 35, .face = Expression::Fierce},
            .thrust = {.lean = 26, .armFront = {95, 0}, .armBack = {70, 20}, .legFront = {50, 30}, .legBack = {-42, 6},
                       .cloak = 40, .face = Expression::Fierce},
            .raise = {.lift = -6, .lean = -10, .head = -12, .armFront = {160, 20}, .armBack = {150, 30}, .legFront = {12, 6},
                      .legBack = {-12, 6}, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 20, .armFront = {110, 30}, .armBack = {-30, 60}, .legFront = {70, 90},
                    .legBack = {20, 80}, .cloak = 50},
            .stock = kit::PoseSet(b)};
}

}  // namespace gateFighter
