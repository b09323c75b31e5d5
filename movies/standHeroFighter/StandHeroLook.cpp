/*
 * Describes the drawn look of the fighter and of his stand as plain values: proportions, colours
 * and poses. The fighter's look feeds the sketch the moves are drawn from, the clip's figure and
 * the root's faces. Both figures take the jade and brass from the shared constants, so a change
 * there recolours the two together, along with the hit spark.
 */
#include "StandHeroLook.h"

namespace standHeroFighter {

using kit::Expression;

kit::SketchLook StandHeroLook::look() {
    // The same build goes into the figure and into the stock poses below, so that a stock pose
    // such as the losing one keeps these proportions.
    const kit::Build b{.body = {.height = 132, .bulk = 1.08, .head = 0.92, .legs = 1.08, .shoulders = 1.14, .hips = 0.94, .arms = 1.02},
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick},
                       .hair = kit::Build::Hair::Spiky,
                       .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Full,
                                   .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .cape = 0.3, .boots = true}};
    // Between windup and strike the lean goes from -6 to 18, a swing of 24; the thrust reaches 26.
    // Fields a pose leaves out keep their defaults, and designated initializers must follow the
    // order in which the fields are declared.
    return {.figure = {b,
                       {.skin = 0xE6C2A4, .hair = 0xD8C690, .main = coatColor, .second = 0x2B2B30, .trim = brassColor,
                        .eye = 0x2A6A4A, .outline = 0x120808, .glow = jadeColor, .metal = brassColor, .leather = 0x3A2418}},
            .stance = {.lean = 2, .armFront = {20, 60}, .armBack = {-10, 40}, .legFront = {14, 6}, .legBack = {-14, 6}},
            .windup = {.lean = -6, .armFront = {140, 40}, .armBack = {40, 60}, .legFront = {24, 12}, .legBack = {-24, 8},
                       .face = Expression::Fierce},
            .strike = {.lean = 18, .armFront = {90, 0}, .armBack = {-30, 60}, .legFront = {40, 20}, .legBack = {-34, 6},
                       .face = Expression::Fierce},
            .thrust = {.lean = 26, .armFront = {86, 0}, .armBack = {-20, 50}, .legFront = {54, 30}, .legBack = {-44, 4},
                       .face = Expression::Fierce},
            .raise = {.lean = -4, .head = -6, .armFront = {160, 20}, .armBack = {-30, 50}, .legFront = {10, 4},
                      .legBack = {-10, 4}, .glow = 1, .face = Expression::Win},
            .air = {.lift = -10, .lean = 14, .armFront = {100, 30}, .armBack = {-30, 60}, .legFront = {60, 90},
                    .legBack = {20, 80}},
            .stock = kit::PoseSet(b)};
}

// Starts from the stock brawny body and replaces only the hair and the eyes. It returns a figure
// without poses, unlike the fighter's look.
kit::Figure StandHeroLook::stand() {
    kit::Build build{.body = kit::Body::brawny()};
    build.hair = kit::Build::Hair::Mane;
    build.face.eyes = kit::Face::Eyes::Glow;
    return {build, {.skin = 0x5FC8A0, .hair = 0xF2F2EA, .main = 0x2E8F6A, .second = 0x1E5A46, .trim = brassColor,
                    .glow = jadeColor}};
}

}  // namespace standHeroFighter
