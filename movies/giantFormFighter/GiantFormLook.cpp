/*
 * Builds the drawing data for each form in two steps: a build function fixes body, face, hair and
 * costume, and `posed` joins it to a palette and a common set of key poses. The giant and the
 * warden share one build and differ in their colours, and the two allies do the same with another.
 * A change to a build or to `posed` therefore shows in several forms at once.
 */
#include "GiantFormLook.h"

namespace giantFormFighter {

using kit::Expression;

namespace {

kit::Build monk() {
    return {.body = kit::Body::brawny(),
            .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
            .hair = kit::Build::Hair::Topknot,
            .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare,
                        .belt = kit::Costume::Belt::Rope, .barefoot = true, .stripes = true}};
}

// Used by both `giant` and `warden`, so a change to the horns, beard or armour alters the two
// together.
kit::Build titan() {
    return {.body = kit::Body::giant(),
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Long},
            .hair = kit::Build::Hair::Mane,
            .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare,
                        .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Rope, .barefoot = true,
                        .stripes = true},
            .horns = kit::Build::Horns::Curved};
}

// Shared by the two allies. It has the titan's body size but trousers, plate armour, short horns
// and no hair or beard, which keeps the allies apart from him in outline as well as in colour.
kit::Build guardian() {
    return {.body = kit::Body::giant(),
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None},
            .hair = kit::Build::Hair::None,
            .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare,
                        .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band, .barefoot = true},
            .horns = kit::Build::Horns::Short};
}

// The stances every form shares, scaled by how far the form reaches.
kit::SketchLook posed(kit::Build b, kit::Palette p, double reach) {
    // `reach` enters one value only, the front arm's angle in the windup: 140 for a reach of 1 and
    // 140 * 1.1 = 154 for the titans. The other angles are the same for every form. The stock
    // poses come from the same build, so they match the figure.
    return {.figure = {b, p},
            .stance = {.lean = 8, .armFront = {40, 80}, .armBack = {-10, 90}, .legFront = {26, 18}, .legBack = {-24, 14}},
            .windup = {.lean = -10, .head = -6, .armFront = {140 * reach, 50}, .armBack = {60, 80}, .legFront = {30, 24},
                       .legBack = {-30, 16}, .face = Expression::Fierce},
            .strike = {.lean = 24, .armFront = {92, 0}, .armBack = {-30, 60}, .legFront = {46, 30}, .legBack = {-38, 10},
                       .face = Expression::Fierce},
            .thrust = {.lean = 32, .armFront = {85, 0}, .armBack = {70, 20}, .legFront = {58, 40}, .legBack = {-48, 6},
                       .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -8, .head = -12, .armFront = {165, 30}, .armBack = {150, 30}, .legFront = {24, 16},
                      .legBack = {-24, 16}, .glow = 0.9, .face = Expression::Win},
            .air = {.lift = -14, .lean = 18, .armFront = {120, 30}, .armBack = {-40, 60}, .legFront = {80, 110},
                    .legBack = {40, 100}},
            .stock = kit::PoseSet(b)};
}

}  // namespace

// Jade appears only as the glow here; trim and eyes keep colours of their own.
kit::SketchLook GiantFormLook::human() {
    return posed(monk(),
                 {.skin = 0xB88A60, .hair = 0x262420, .main = 0x5A7A3A, .second = 0x4A3A2A, .trim = 0xD8C070,
                  .weapon = 0xD0D0C0, .eye = 0x1A2A20, .outline = 0x141410, .glow = jadeColor, .metal = 0x8A8070,
                  .leather = 0x5A4030},
                 1);
}

// Trim, eyes and glow all take the jade that the human form has only as its glow, which ties the
// two forms together.
kit::SketchLook GiantFormLook::giant() {
    return posed(titan(),
                 {.skin = 0x5A5450, .hair = 0x1E1C1A, .main = 0x4E6A32, .second = 0x3A2E22, .trim = jadeColor,
                  .weapon = 0xD0D0C0, .eye = jadeColor, .outline = 0x0E0E0C, .glow = jadeColor, .metal = 0x6E6458,
                  .leather = 0x4A3828},
                 1.1);
}

// The giant's build and reach with magma in the three places where he has jade, over browner skin
// and cloth.
kit::SketchLook GiantFormLook::warden() {
    return posed(titan(),
                 {.skin = 0x4A3E38, .hair = 0x1A1410, .main = 0x6A4A2A, .second = 0x2E221A, .trim = magmaColor,
                  .weapon = 0xD0D0C0, .eye = magmaColor, .outline = 0x0E0A08, .glow = magmaColor, .metal = 0x5E5046,
                  .leather = 0x3A2A1E},
                 1.1);
}

// `first` changes four colours together: main, trim, eyes and glow. The first ally gets the ochre
// set and the other the blue one, while skin, hair, metal and leather stay common to both.
kit::SketchLook GiantFormLook::ally(bool first) {
    return posed(guardian(),
                 {.skin = stoneColor, .hair = 0x2A2622, .main = first ? 0xB08A3A : 0x4A6A8A, .second = 0x3A3632,
                  .trim = first ? 0xE0C070 : 0x9AC0E0, .weapon = 0xD0D0C0, .eye = first ? 0xFFD060 : 0x80D0FF,
                  .outline = 0x121210, .glow = first ? 0xFFD060 : 0x80D0FF, .metal = 0x6A6660, .leather = 0x4A4038},
                 1);
}

}  // namespace giantFormFighter
