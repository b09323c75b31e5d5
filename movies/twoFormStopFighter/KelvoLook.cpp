/*
 * Puts together the two sketch looks from shared parts: one helper gives the build and clothes,
 * the other sets the poses and a palette around that build. The forms differ only in armour, cape
 * and colours, so a change to a proportion or a pose reaches both. Nothing is kept between calls;
 * the movie takes the figure for its faces, and the root takes the figure and three poses for the
 * face it offers.
 */
#include "KelvoLook.h"

namespace twoFormStopFighter {

using kit::Expression;

namespace {

// Armour and cape are the only parameters because they are all that changes in the build between
// forms: None and 0 for the first, Light and 0.5 for the second.
kit::Build duellist(kit::Costume::Armour armour, double cape) {
    return {.body = {.height = 112, .bulk = 0.88, .head = 0.96, .legs = 1.08, .shoulders = 0.96, .hips = 0.9, .arms = 1.02},
            .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted},
            .hair = kit::Build::Hair::Ponytail,
            .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Wide, .armour = armour,
                        .belt = kit::Costume::Belt::Sash, .collar = kit::Costume::Collar::High, .cape = cape, .boots = true},
            .weapon = kit::Build::Weapon::Blade,
            .weaponLength = 70};
}

// The build is used twice, for the figure and for the stock poses, and both must get the same one
// or the stock poses would be made for another body. The designated initialisers must keep the
// order in which the fields are declared. The blows read as a swing through the lean: -8 in the
// windup, then 24 in the strike or 30 in the thrust.
kit::SketchLook posed(const kit::Build& b, const kit::Palette& palette) {
    return {.figure = {b, palette},
            .stance = {.lean = 8, .armFront = {70, 40}, .armBack = {20, 50}, .legFront = {28, 14}, .legBack = {-26, 10},
                       .weapon = -40, .cloak = 8},
            .windup = {.lean = -8, .head = -4, .armFront = {150, 30}, .armBack = {120, 40}, .legFront = {30, 22},
                       .legBack = {-32, 14}, .weapon = -10, .cloak = 18, .face = Expression::Fierce},
            .strike = {.lean = 24, .armFront = {85, 0}, .armBack = {50, 30}, .legFront = {50, 30}, .legBack = {-40, 8},
                       .weapon = 5, .cloak = 36, .face = Expression::Fierce},
            .thrust = {.lean = 30, .armFront = {90, 0}, .armBack = {70, 20}, .legFront = {60, 40}, .legBack = {-48, 6},
                       .weapon = 0, .cloak = 46, .face = Expression::Fierce},
            // The stop: the free hand raised with the palm out, the blade held low.
            .raise = {.lean = -2, .head = -10, .armFront = {170, 10}, .armBack = {10, 40}, .legFront = {22, 10},
                      .legBack = {-22, 10}, .weapon = -60, .glow = 1, .cloak = 20, .open = 1, .face = Expression::Win},
            .air = {.lift = -16, .lean = 20, .armFront = {130, 20}, .armBack = {90, 30}, .legFront = {80, 100},
                    .legBack = {30, 80}, .weapon = 40, .cloak = 42},
            .stock = kit::PoseSet(b)};
}

}  // namespace

kit::SketchLook KelvoLook::first() {
    return posed(duellist(kit::Costume::Armour::None, 0),
                 {.skin = 0xE6C0A0, .hair = 0xA8BCD8, .main = 0x1E5C4A, .second = 0xD8C898, .trim = goldColor,
                  .weapon = 0xD8DCE0, .eye = 0x284058, .outline = 0x0E1A16, .glow = goldColor, .metal = 0xB08A40,
                  .leather = 0x3A2A1C});
}

kit::SketchLook KelvoLook::second() {
    // Here the eyes share the violet of trim and glow, while the first form has an eye colour of
    // its own. The second clip passes the same constant to its base, so changing it touches more
    // than this palette. The hair value is the same in both forms.
    return posed(duellist(kit::Costume::Armour::Light, 0.5),
                 {.skin = 0xD8B090, .hair = 0xA8BCD8, .main = 0x4A1E48, .second = 0x282030, .trim = violetColor,
                  .weapon = 0xE8E0FF, .eye = violetColor, .outline = 0x140A14, .glow = violetColor, .metal = 0x606878,
                  .leather = 0x201418});
}

}  // namespace twoFormStopFighter
