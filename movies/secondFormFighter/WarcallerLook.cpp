/*
 * Describes how the fighter is drawn in each form: a build, a palette and a set of key poses,
 * joined in one SketchLook. Both forms go through the same two helpers, so they share body and
 * poses and differ in armour, cape and colours. The clips pass the result to WarcallerClip,
 * together with the matching effect colour.
 */
#include "WarcallerLook.h"

namespace secondFormFighter {

using kit::Expression;

namespace {

// Everything but armour and cape is fixed, so a change here alters both forms. The blade boxes in
// WarcallerClip assume this weaponLength.
kit::Build warlord(kit::Costume::Armour armour, double cape) {
    return {.body = {.height = 120, .bulk = 1.12, .head = 0.92, .legs = 1.0, .shoulders = 1.18, .hips = 0.95, .arms = 1.04},
            .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
            .hair = kit::Build::Hair::Long,
            .headgear = kit::Build::Headgear::Crown,
            .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full, .armour = armour,
                        .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .cape = cape, .boots = true,
                        .gloves = true},
            .weapon = kit::Build::Weapon::Greatsword,
            .weaponLength = 92};
}

// The same build goes into the figure and into the stock pose set, so the stock poses fit the body
// being drawn. Fields a pose does not name keep their defaults.
kit::SketchLook posed(const kit::Build& b, const kit::Palette& palette) {
    return {.figure = {b, palette},
            .stance = {.lean = 4, .armFront = {60, 50}, .armBack = {30, 60}, .legFront = {24, 12}, .legBack = {-24, 10},
                       .weapon = -70, .cloak = 6},
            .windup = {.lean = -10, .head = -6, .armFront = {160, 20}, .armBack = {140, 30}, .legFront = {28, 20},
                       .legBack = {-30, 14}, .weapon = -20, .cloak = 16, .face = Expression::Fierce},
            .strike = {.lean = 20, .armFront = {80, 0}, .armBack = {60, 20}, .legFront = {46, 28}, .legBack = {-38, 8},
                       .weapon = 10, .cloak = 34, .face = Expression::Fierce},
            .thrust = {.lean = 28, .armFront = {90, 0}, .armBack = {80, 10}, .legFront = {56, 36}, .legBack = {-46, 6},
                       .weapon = 0, .cloak = 44, .face = Expression::Fierce},
            // The call: the free hand raised open, the sword planted.
            .raise = {.lean = -4, .head = -12, .armFront = {175, 0}, .armBack = {20, 30}, .legFront = {20, 10},
                      .legBack = {-20, 10}, .weapon = 80, .glow = 1, .cloak = 24, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 18, .armFront = {120, 20}, .armBack = {100, 30}, .legFront = {70, 100},
                    .legBack = {30, 90}, .weapon = 30, .cloak = 40},
            .stock = kit::PoseSet(b)};
}

}  // namespace

// The trim and glow use amberColor, the colour the clip also passes for its effects; change them
// together.
kit::SketchLook WarcallerLook::first() {
    return posed(warlord(kit::Costume::Armour::Light, 0),
                 {.skin = 0xD8A882, .hair = 0xECECEC, .main = 0x7C2A5E, .second = 0xD8C8A0, .trim = amberColor,
                  .weapon = 0xC8CCD0, .eye = 0x302018, .outline = 0x1A0C14, .glow = amberColor, .metal = 0xA08050,
                  .leather = 0x4A2A20});
}

// Skin, hair, cloth, outline and leather match the first form, so it reads as the same person;
// trim, eyes and glow turn cyan, and the weapon and metal shades change. The cape is 0.55 here and
// 0 there.
kit::SketchLook WarcallerLook::second() {
    return posed(warlord(kit::Costume::Armour::Plate, 0.55),
                 {.skin = 0xD8A882, .hair = 0xECECEC, .main = 0x7C2A5E, .second = 0xD8C8A0, .trim = cyanColor,
                  .weapon = 0xD8F8FF, .eye = cyanColor, .outline = 0x1A0C14, .glow = cyanColor, .metal = 0x5A6878,
                  .leather = 0x4A2A20});
}

}  // namespace secondFormFighter
