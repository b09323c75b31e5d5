/*
 * Produces the drawing data of the fighter's two forms: a build, a colour palette and a set of
 * poses. Both forms go through the same two helpers, so a change to the body or a pose there shows
 * in both. The forms differ only in armour, eyes and colours, which first and second pass in.
 */
#include "KnifeLook.h"

namespace knifeStopFighter {

using kit::Expression;

namespace {

// Fields left out of these braces keep their defaults, and C++ requires the named ones to stay in
// the order the struct declares them.
kit::Build knifeThrower(kit::Costume::Armour armour, kit::Face::Eyes eyes) {
    return {.body = {.height = 104, .bulk = 0.8, .head = 1.0, .legs = 1.1, .shoulders = 0.86, .hips = 0.88, .arms = 1.0},
            .face = {.eyes = eyes, .brows = kit::Face::Brows::Plain},
            .hair = kit::Build::Hair::Braid,
            .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full, .armour = armour,
                        .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .boots = true},
            .weapon = kit::Build::Weapon::Daggers,
            .weaponLength = 34};
}

// The same build goes to the figure and to the stock pose set, so the two cannot disagree on
// proportions. The poses written out here are the fighter's own and are identical for both forms.
kit::SketchLook posed(const kit::Build& b, const kit::Palette& palette) {
    return {.figure = {b, palette},
            .stance = {.lean = 4, .armFront = {60, 50}, .armBack = {40, 60}, .legFront = {20, 10}, .legBack = {-20, 8},
                       .weapon = -70},
            .windup = {.lean = -10, .head = -4, .armFront = {160, 40}, .armBack = {110, 50}, .legFront = {26, 20},
                       .legBack = {-30, 12}, .weapon = -20, .face = Expression::Fierce},
            .strike = {.lean = 20, .armFront = {90, 0}, .armBack = {40, 40}, .legFront = {44, 26}, .legBack = {-36, 8},
                       .weapon = 0, .face = Expression::Fierce},
            .thrust = {.lean = 28, .armFront = {92, 0}, .armBack = {80, 10}, .legFront = {56, 36}, .legBack = {-44, 6},
                       .weapon = 0, .face = Expression::Fierce},
            // The stop: a knife raised over the head, the free hand open towards the foe.
            .raise = {.lean = -4, .head = -8, .armFront = {100, 0}, .armBack = {175, 10}, .legFront = {18, 8},
                      .legBack = {-18, 8}, .weapon = -90, .glow = 1, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 16, .armFront = {120, 20}, .armBack = {80, 30}, .legFront = {70, 90},
                    .legBack = {20, 70}, .weapon = 30},
            .stock = kit::PoseSet(b)};
}

}  // namespace

// The glow uses steelColor, which also colours the flourish, the hit flash and the first clip's
// move sketch, so changing that constant alters all of them.
kit::SketchLook KnifeLook::first() {
    return posed(knifeThrower(kit::Costume::Armour::None, kit::Face::Eyes::Sharp),
                 {.skin = 0xF0D2BC, .hair = 0xCFCFDA, .main = 0x8A2A22, .second = 0xEDE4CC, .trim = 0xB07A3A,
                  .weapon = 0xE4E8EC, .eye = 0x8A2A22, .outline = 0x1E0E0C, .glow = steelColor, .metal = 0xB07A3A,
                  .leather = 0x3A2018});
}

// Trim, eyes and glow share iceColor with the slashes of both barrages and the ice clip's shards,
// which keeps the form and those effects in one colour.
kit::SketchLook KnifeLook::second() {
    return posed(knifeThrower(kit::Costume::Armour::Light, kit::Face::Eyes::Glow),
                 {.skin = 0xE8D0C4, .hair = 0xE6F0F8, .main = 0x1C6A78, .second = 0xCFEAF0, .trim = iceColor,
                  .weapon = 0xDDF6FF, .eye = iceColor, .outline = 0x0A1C22, .glow = iceColor, .metal = 0x8AA8B8,
                  .leather = 0x1E2A30});
}

}  // namespace knifeStopFighter
