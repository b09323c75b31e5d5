/*
 * Builds a figure and a palette for each form and passes them through one function that adds the
 * poses the move sketches draw with. The forms therefore differ in body, costume, colours and
 * lean, while the limb angles of the poses set here are common to them. The launched clips read
 * the amber and teal constants too, so changing one recolours those effects together with the
 * figure.
 */
#include "BoyanLook.h"

namespace threeFormAtmFighter {

using kit::Expression;

namespace {

// `lean` is the standing lean, and the attack poses are offsets from it: 10 less for the windup,
// 16 more for the strike and 24 more for the thrust. The warden's 6 gives -4, 22 and 30. The raise
// and the air pose have fixed leans, -4 and 18, whatever the form. The stock poses are made from
// the same build as the figure, so the proportions agree.
kit::SketchLook posed(const kit::Build& b, const kit::Palette& palette, double lean) {
    return {.figure = {b, palette},
            .stance = {.lean = lean, .armFront = {60, 70}, .armBack = {30, 80}, .legFront = {30, 12}, .legBack = {-30, 12}},
            .windup = {.lean = lean - 10, .head = -4, .armFront = {140, 60}, .armBack = {110, 40}, .legFront = {34, 20},
                       .legBack = {-34, 14}, .face = Expression::Fierce},
            .strike = {.lean = lean + 16, .armFront = {90, 0}, .armBack = {40, 70}, .legFront = {48, 26}, .legBack = {-40, 8},
                       .face = Expression::Fierce},
            .thrust = {.lean = lean + 24, .armFront = {95, 0}, .armBack = {60, 30}, .legFront = {62, 40}, .legBack = {-50, 6},
                       .face = Expression::Fierce},
            .raise = {.lean = -4, .head = -12, .armFront = {175, 10}, .armBack = {175, 30}, .legFront = {22, 10},
                      .legBack = {-22, 10}, .glow = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 18, .armFront = {120, 30}, .armBack = {80, 40}, .legFront = {85, 100},
                    .legBack = {30, 80}},
            .stock = kit::PoseSet(b)};
}

}  // namespace

// Trim and glow both take the amber constant, which the bolt and the intro's beam use as well.
kit::SketchLook BoyanLook::warden() {
    const kit::Build b{.body = kit::Body::athletic(),
                       .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Stubble},
                       .hair = kit::Build::Hair::Short,
                       .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                                   .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .boots = true,
                                   .gloves = true}};
    return posed(b,
                 {.skin = 0xD8A880, .hair = 0xA04A1C, .main = 0x4C5866, .second = 0x2A2E22, .trim = amberColor,
                  .weapon = 0xC0C4C8, .eye = 0x3A2410, .outline = 0x12141A, .glow = amberColor, .metal = 0x8C8478,
                  .leather = 0x2C1C10},
                 6);
}

// Only the glow takes the brick constant here; the trim has a colour of its own. The lean of 2 is
// the smallest of the forms: windup -8, strike 18, thrust 26.
kit::SketchLook BoyanLook::ram() {
    const kit::Build b{.body = kit::Body::heavy(),
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
                       .hair = kit::Build::Hair::Short,
                       .headgear = kit::Build::Headgear::Helmet,
                       .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Short,
                                   .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band, .boots = true,
                                   .gloves = true},
                       .weapon = kit::Build::Weapon::Hammer,
                       .weaponLength = 60};
    return posed(b,
                 {.skin = 0xC89470, .hair = 0xA04A1C, .main = 0x7A2A22, .second = 0x3C3430, .trim = 0xE0B860,
                  .weapon = 0x6A625A, .eye = 0x200C08, .outline = 0x180A08, .glow = brickColor, .metal = 0x9A6A50,
                  .leather = 0x2A1812},
                 2);
}

// Trim, eyes and glow all follow the teal constant. The lean of 14 is the largest, so even the
// windup stays at 4, and the strike and the thrust reach 30 and 38.
kit::SketchLook BoyanLook::runner() {
    const kit::Build b{.body = kit::Body::slender(),
                       .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Slanted},
                       .hair = kit::Build::Hair::Spiky,
                       .headgear = kit::Build::Headgear::Band,
                       .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare,
                                   .belt = kit::Costume::Belt::Rope, .scarf = true, .barefoot = true},
                       .weapon = kit::Build::Weapon::Claws};
    return posed(b,
                 {.skin = 0xE0B890, .hair = 0xE8E0C8, .main = 0x127868, .second = 0x181C30, .trim = tealColor,
                  .weapon = 0xD0F8F0, .eye = tealColor, .outline = 0x06141A, .glow = tealColor, .metal = 0x5A7880,
                  .leather = 0x20303A},
                 14);
}

}  // namespace threeFormAtmFighter
