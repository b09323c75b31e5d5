/*
 * Supplies the fighter's two shared pieces of drawing and hit data: the blade cut, as a strike box
 * measured from the hip, and the sketch look, which joins one body build, its colours and the key
 * poses. Both methods compute a fresh value from constants and keep no state, so they can be
 * called in any order.
 */
#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Expression;

namespace {
// The blade between the hip and the tip's box, and where the cut starts ahead of the hip.
constexpr double BLADE = 80, FRONT = 10;
}  // namespace

// The near edge stays fixed and only the far end grows with `w`. The default 80 gives a length of
// 160 centred 90 ahead, so the box spans 10 to 170; a `w` of 120 gives 200 centred at 110,
// spanning 10 to 210.
kit::Strike CinematicLook::blade(const char* id, int from, int to, double w, double h) {
    const double length = w + BLADE;
    return {.id = id, .from = from, .to = to, .w = length, .h = h, .joint = kit::Figure::Joint::Hip, .dx = FRONT + length / 2};
}

kit::SketchLook CinematicLook::look() {
    // The same build goes into the figure and into the stock pose set below, so guard, crouch and
    // lose poses fit this body. Keep both on `b` when the proportions change.
    const kit::Build b{.body = {.height = 124, .bulk = 0.96, .head = 0.88, .legs = 1.06, .shoulders = 1.2, .hips = 0.9, .arms = 1.08},
                       .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .cover = kit::Face::Cover::Mask,
                                .scar = true},
                       .hair = kit::Build::Hair::Spiky,
                       .headgear = kit::Build::Headgear::Band,
                       .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Short,
                                   .belt = kit::Costume::Belt::Sash, .cape = 0.55, .gloves = true},
                       .weapon = kit::Build::Weapon::Blade,
                       .weaponLength = 96};
    return {.figure = {b,
                       {.skin = 0xD8A884, .hair = 0x9AA2B0, .main = 0xA07A2E, .second = 0x2A2420, .trim = cyan, .weapon = 0xE8F4FF,
                        .eye = cyan, .outline = 0x0E0A06, .glow = cyan, .metal = 0x8890B0, .leather = 0x3A2A1C}},
            .stance = {.lean = 6, .armFront = {30, 50}, .armBack = {-20, 40}, .legFront = {20, 10}, .legBack = {-18, 8},
                       .weapon = 150, .cloak = 15},
            .windup = {.lean = -8, .head = -4, .armFront = {-40, 60}, .armBack = {-60, 40}, .legFront = {26, 18},
                       .legBack = {-26, 12}, .weapon = -150, .cloak = 25, .face = Expression::Fierce},
            .strike = {.lean = 22, .armFront = {95, 5}, .armBack = {-40, 50}, .legFront = {44, 26}, .legBack = {-36, 8},
                       .weapon = 10, .cloak = 45, .face = Expression::Fierce},
            .thrust = {.lean = 28, .armFront = {88, 0}, .armBack = {-70, 20}, .legFront = {52, 34}, .legBack = {-46, 4},
                       .weapon = 0, .cloak = 50, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -6, .head = -10, .armFront = {165, 10}, .armBack = {-30, 30}, .legFront = {12, 6},
                      .legBack = {-12, 6}, .weapon = -90, .glow = 1, .cloak = 30, .face = Expression::Win},
            .air = {.lift = -16, .lean = 20, .armFront = {110, 20}, .armBack = {-40, 70}, .legFront = {70, 100},
                    .legBack = {10, 90}, .weapon = 30, .cloak = 60},
            .stock = kit::PoseSet(b)};
}

}  // namespace cinematicFighter
