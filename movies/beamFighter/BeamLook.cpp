/*
 * Holds the fighter's build, palette and key poses in one place and makes the flash step its clips
 * share. `look` builds a fresh value on each call; the portrait, the root's faces and the clone
 * all draw on it, so a change here reaches all of them.
 */
#include "BeamLook.h"

#include <vector>

namespace beamFighter {

using kit::Expression;

kit::Step BeamLook::flashes(const kit::EffectCalls& effect, int count) {
    // The shine step is made once and copied: a count of 57 gives 57 equal steps in one sequence,
    // and 0 gives an empty one. The count must not be negative, as it becomes the vector's size.
    return kit::seq(std::vector<kit::Step>(count, effect.shine(lightColor)));
}

kit::SketchLook BeamLook::look() {
    // One build serves both the figure and the stock poses at the end, so a change of proportions
    // reaches both.
    const kit::Build b{.body = {.height = 132, .bulk = 0.92, .head = 0.9, .legs = 1.1, .shoulders = 1.08, .hips = 0.88, .arms = 1.06},
                       .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Slanted, .cover = kit::Face::Cover::Visor},
                       .hair = kit::Build::Hair::Mohawk,
                       .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                                   .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .boots = true,
                                   .gloves = true}};
    // From windup to strike the lean goes from -6 to 20 and the front arm from {-30, 110} to {92,
    // 0}, which gives a blow its swing. Fields a pose leaves out keep their defaults, and those
    // named must stay in the order the struct declares them. `lightColor` is both eye and glow
    // here, so changing it recolours the figure along with the flashes.
    return {.figure = {b,
                       {.skin = 0xC89A78, .hair = 0xF4F1E8, .main = 0xD89A2C, .second = 0x1C2A44, .trim = 0x2FC8E8,
                        .weapon = 0xD8F8FF, .eye = lightColor, .outline = 0x120A14, .glow = lightColor, .metal = 0xB0B8C8,
                        .leather = 0x2A1C1C}},
            .stance = {.lean = 4, .armFront = {60, 70}, .armBack = {30, 90}, .legFront = {22, 12}, .legBack = {-24, 10},
                       .cloak = 6},
            .windup = {.lean = -6, .head = -4, .armFront = {-30, 110}, .armBack = {40, 80}, .legFront = {30, 18},
                       .legBack = {-30, 12}, .cloak = 18, .face = Expression::Fierce},
            .strike = {.lean = 20, .armFront = {92, 0}, .armBack = {-30, 100}, .legFront = {48, 26}, .legBack = {-40, 8},
                       .cloak = 36, .face = Expression::Fierce},
            .thrust = {.lean = 26, .armFront = {88, 0}, .armBack = {70, 10}, .legFront = {56, 36}, .legBack = {-48, 6},
                       .cloak = 46, .open = 1, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -4, .head = -12, .armFront = {160, 10}, .armBack = {150, 20}, .legFront = {14, 6},
                      .legBack = {-14, 6}, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -10, .lean = 18, .armFront = {100, 30}, .armBack = {-40, 70}, .legFront = {80, 90},
                    .legBack = {10, 100}, .cloak = 50},
            .stock = kit::PoseSet(b)};
}

}  // namespace beamFighter
