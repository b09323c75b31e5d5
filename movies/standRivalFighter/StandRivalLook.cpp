/*
 * Builds the two figures that the fighter's drawings rest on: the man, with his colours and a pose
 * for each kind of move, and his stand. Both functions return fresh values and keep no state, and
 * they share the violet constant, so changing it recolours both figures.
 */
#include "StandRivalLook.h"

namespace standRivalFighter {

using kit::Expression;

kit::SketchLook StandRivalLook::look() {
    const kit::Build b{.body = {.height = 136, .bulk = 0.86, .head = 0.9, .legs = 1.14, .shoulders = 1.0, .hips = 0.9, .arms = 1.06},
                       .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted},
                       .hair = kit::Build::Hair::Long,
                       .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Short,
                                   .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .boots = true},
                       .weapon = kit::Build::Weapon::Daggers};
    // The fields are named initialisers, which C++ requires in the order of their declaration; a
    // pose field left out keeps its default. The stock poses are built from the same build b as
    // the figure, so a change of proportions reaches both.
    return {.figure = {b,
                       {.skin = 0xF2D8C4, .hair = 0xF4E6A0, .main = jacketColor, .second = 0x1F4A30, .trim = violetColor,
                        .eye = 0xB02040, .outline = 0x140A10, .glow = violetColor, .metal = 0xD8DCE4, .leather = 0x2A2018}},
            .stance = {.lean = -4, .head = -4, .armFront = {30, 70}, .armBack = {-40, 30}, .legFront = {18, 4}, .legBack = {-10, 8}},
            .windup = {.lean = -10, .armFront = {-30, 80}, .armBack = {60, 40}, .legFront = {26, 10}, .legBack = {-26, 10},
                       .face = Expression::Fierce},
            .strike = {.lean = 14, .armFront = {96, 4}, .armBack = {-40, 50}, .legFront = {36, 18}, .legBack = {-30, 6},
                       .face = Expression::Fierce},
            .thrust = {.lean = 24, .armFront = {84, 0}, .armBack = {60, 20}, .legFront = {50, 26}, .legBack = {-40, 4},
                       .face = Expression::Fierce},
            .raise = {.lean = -8, .head = -10, .armFront = {150, 60}, .armBack = {150, -20}, .legFront = {12, 4},
                      .legBack = {-12, 4}, .glow = 1, .face = Expression::Win},
            .air = {.lift = -12, .lean = 20, .armFront = {110, 20}, .armBack = {-50, 60}, .legFront = {70, 100},
                    .legBack = {10, 70}},
            .stock = kit::PoseSet(b)};
}

// Starts from the brawny body and changes only the hair, headgear and eyes. Colours not named
// here, such as the outline, keep the palette's defaults, whereas the man's look sets his own.
kit::Figure StandRivalLook::stand() {
    kit::Build build{.body = kit::Body::brawny()};
    build.hair = kit::Build::Hair::None;
    build.headgear = kit::Build::Headgear::Helmet;
    build.face.eyes = kit::Face::Eyes::Glow;
    return {build, {.skin = 0xE8C448, .hair = 0x6A3A90, .main = 0xC89A20, .second = 0x5A2E80, .trim = violetColor,
                    .glow = violetColor}};
}

}  // namespace standRivalFighter
