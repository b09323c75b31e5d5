/*
 * Describes the fighter and his stand as plain data: body builds, palettes and, for the fighter,
 * the key poses his moves are sketched from. Each call builds a fresh value, and no state is kept
 * between calls.
 */
#include "BloodDrainLook.h"

namespace bloodDrainFighter {

using kit::Expression;

// The character clip's static sketch is built from this during static initialisation, so it should
// rely on nothing that another file initialises at run time; the colour constants are constexpr
// and therefore ready.
kit::SketchLook BloodDrainLook::look() {
    const kit::Build b{.body = {.height = 140, .bulk = 0.9, .head = 0.92, .legs = 1.16, .shoulders = 1.1, .hips = 0.88, .arms = 1.08},
                       .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted, .fangs = true},
                       .hair = kit::Build::Hair::Long,
                       .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                                   .belt = kit::Costume::Belt::Sash, .collar = kit::Costume::Collar::High, .cape = 0.35,
                                   .boots = true, .gloves = true}};
    // The same build goes into both the figure and the stock poses, so a change of proportions
    // reaches both.
    return {.figure = {b,
                       {.skin = 0xF4E4DC, .hair = 0xE8E8F0, .main = coatColor, .second = 0x7A0A1E, .trim = goldColor,
                        .weapon = goldColor, .eye = crimsonColor, .outline = 0x0C0408, .glow = crimsonColor, .metal = 0xC8C0B0,
                        .leather = 0x281418}},
            .stance = {.lean = -6, .head = -6, .armFront = {20, 60}, .armBack = {-30, 40}, .legFront = {16, 4}, .legBack = {-12, 6},
                       .cloak = 8},
            .windup = {.lean = -12, .armFront = {-40, 90}, .armBack = {70, 40}, .legFront = {28, 10}, .legBack = {-26, 8},
                       .cloak = 18, .face = Expression::Fierce},
            .strike = {.lean = 16, .armFront = {92, 0}, .armBack = {-50, 60}, .legFront = {38, 16}, .legBack = {-32, 6},
                       .cloak = 30, .face = Expression::Fierce},
            .thrust = {.lean = 26, .armFront = {88, 0}, .armBack = {70, 30}, .legFront = {54, 28}, .legBack = {-44, 4},
                       .cloak = 40, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -14, .head = -14, .armFront = {170, 40}, .armBack = {140, -10}, .legFront = {14, 4},
                      .legBack = {-14, 4}, .glow = 1, .cloak = 34, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 18, .armFront = {120, 30}, .armBack = {-40, 70}, .legFront = {64, 96},
                    .legBack = {16, 74}, .cloak = 50},
            .stock = kit::PoseSet(b)};
}

kit::Figure BloodDrainLook::stand() {
    kit::Build build{.body = kit::Body::brawny()};
    build.hair = kit::Build::Hair::None;
    build.headgear = kit::Build::Headgear::Helmet;
    build.face.eyes = kit::Face::Eyes::Glow;
    build.face.cover = kit::Face::Cover::Visor;
    // The glow takes the colour of the call flash. The character clip's wrappers repeat that
    // colour as the literal 0x93F6F6, so changing the constant alone would leave their launch
    // flash as it was.
    return {build, {.skin = 0xF0C840, .hair = 0x2A6A58, .main = goldColor, .second = 0x1E5C4C, .trim = crimsonColor,
                    .glow = callShine}};
}

}  // namespace bloodDrainFighter
