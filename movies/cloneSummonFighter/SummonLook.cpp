/*
 * Supplies the builds, colours and poses for three figures: the fighter, its golem and its puppet.
 * Each figure pairs a build with a palette, and each pose is returned as a fresh value that the
 * caller may alter. Most poses are written out as numbers, while slump, hurt and lying come from a
 * stock pose set made for the fighter's build. Fields left out of a braced list keep their
 * defaults, and those named must stay in the order of their declaration.
 */
#include "SummonLook.h"

namespace cloneSummonFighter {

using kit::Expression;
using kit::Pose;

// Used by figure() and by stock(), so a change of proportions here reaches both the drawn fighter
// and its stock poses.
kit::Build SummonLook::build() {
    return {.body = {.height = 124, .bulk = 0.8, .head = 0.95, .legs = 1.1, .shoulders = 0.92, .hips = 0.95, .arms = 1.1},
            .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted, .beard = kit::Face::Beard::Long},
            .hair = kit::Build::Hair::Long,
            .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide,
                        .belt = kit::Costume::Belt::Rope, .collar = kit::Costume::Collar::High},
            .ears = kit::Build::Ears::Pointed,
            .horns = kit::Build::Horns::Long,
            .weapon = kit::Build::Weapon::Fan,
            .weaponLength = 34};
}

// woodColor and leafColor also serve the puppet, so changing either recolours both figures.
kit::Figure SummonLook::figure() {
    return {build(),
            {.skin = 0xC9A27E, .hair = 0xB8B4A8, .main = 0x3E6A34, .second = 0x2A3A22, .trim = 0xC8A050, .weapon = woodColor,
             .eye = 0x1E2A10, .outline = 0x101408, .glow = leafColor, .metal = 0x7A7060, .leather = 0x5A3E22}};
}

// Starts from the ready-made giant body instead of listing proportions, so changes to build() do
// not reach it.
kit::Build SummonLook::golemBuild() {
    return {.body = kit::Body::giant(),
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick},
            .hair = kit::Build::Hair::None,
            .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare,
                        .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band, .barefoot = true},
            .horns = kit::Build::Horns::Curved};
}

// Skin and weapon share stoneColor, eye and glow share emberColor. The trim 0x3E6A34 repeats the
// fighter's main colour, as does the puppet's trim; it is a plain number in all three places, so
// change them together.
kit::Figure SummonLook::golem() {
    return {golemBuild(),
            {.skin = stoneColor, .hair = 0x3A3836, .main = 0x5E5A54, .second = 0x46423E, .trim = 0x3E6A34, .weapon = stoneColor,
             .eye = emberColor, .outline = 0x1A1816, .glow = emberColor, .metal = 0x6E6A64, .leather = 0x4A3A2A}};
}

// Sets no hips value, unlike build(), and so takes the default.
kit::Build SummonLook::puppetBuild() {
    return {.body = {.height = 112, .bulk = 0.72, .head = 0.9, .legs = 1.05, .shoulders = 0.95, .arms = 1.05},
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None},
            .hair = kit::Build::Hair::None,
            .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare,
                        .belt = kit::Costume::Belt::Rope, .barefoot = true}};
}

kit::Figure SummonLook::puppet() {
    return {puppetBuild(),
            {.skin = 0xB08050, .hair = 0x6A4424, .main = 0x8A6038, .second = 0x6A4828, .trim = 0x3E6A34, .weapon = woodColor,
             .eye = leafColor, .outline = 0x2A1A0C, .glow = leafColor, .metal = 0x7A5A3A, .leather = 0x5A3E22}};
}

// Makes a new set on each call, so changing a pose taken from it affects no later caller.
kit::PoseSet SummonLook::stock() { return kit::PoseSet(build()); }

Pose SummonLook::stance() {
    return {.lean = 4, .armFront = {55, 70}, .armBack = {-20, 60}, .legFront = {14, 8}, .legBack = {-14, 8}, .cloak = 6};
}

// The sign s swaps the legs and swings the arms against them. With the front leg ahead, s = 1
// gives legs 26 and -26 and arms 35 and -5; otherwise s = -1 gives legs -26 and 26 and arms 65 and
// -35. The second angles, 16 and 18 for the legs, do not swap.
Pose SummonLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 8, .armFront = {50 - 15 * s, 70}, .armBack = {-20 + 15 * s, 60}, .legFront = {26 * s, 16},
            .legBack = {-26 * s, 18}, .cloak = 14};
}

Pose SummonLook::dash() {
    return {.lean = 30, .head = -10, .armFront = {-30, 30}, .armBack = {-60, 20}, .legFront = {50, 40}, .legBack = {-45, 10},
            .cloak = 55};
}

Pose SummonLook::guard() {
    return {.lean = 2, .head = 6, .armFront = {110, 130}, .armBack = {80, 120}, .legFront = {20, 24}, .legBack = {-20, 16}};
}

Pose SummonLook::tuck() {
    return {.lift = -12, .lean = 12, .armFront = {70, 90}, .armBack = {20, 90}, .legFront = {70, 110}, .legBack = {35, 110},
            .cloak = 35};
}

Pose SummonLook::sweep() {
    return {.lean = 14, .armFront = {100, 5}, .armBack = {-30, 40}, .legFront = {32, 20}, .legBack = {-28, 10}, .weapon = 30,
            .cloak = 20, .open = 1, .face = Expression::Fierce};
}

Pose SummonLook::thrust() {
    return {.lean = 22, .armFront = {88, 0}, .armBack = {-40, 30}, .legFront = {44, 30}, .legBack = {-36, 8}, .cloak = 25,
            .open = 1, .face = Expression::Fierce};
}

// The weapon angle is -30 against 30 in sweep(), and `open` is left at its default.
Pose SummonLook::chop() {
    return {.lift = -6, .lean = 30, .head = 10, .armFront = {150, 40}, .armBack = {120, 40}, .legFront = {50, 60},
            .legBack = {-30, 20}, .weapon = -30, .cloak = 30, .face = Expression::Fierce};
}

// Has the full glow of 1, where raise() uses 0.6.
Pose SummonLook::conjure() {
    return {.lean = -6, .head = -10, .armFront = {140, 20}, .armBack = {130, 30}, .legFront = {22, 14}, .legBack = {-22, 14},
            .glow = 1, .cloak = 30, .open = 1, .face = Expression::Fierce};
}

Pose SummonLook::raise() {
    return {.lean = -6, .head = -12, .armFront = {165, 10}, .armBack = {-10, 40}, .legFront = {12, 6}, .legBack = {-12, 6},
            .glow = 0.6, .open = 1, .face = Expression::Win};
}

Pose SummonLook::slump() { return stock().lose(); }

// Keeps the stock hurt pose and replaces just its lean; -24 tilts the opposite way to the positive
// leans of dash() and thrust().
Pose SummonLook::hurt() {
    Pose p = stock().hurt();
    p.lean = -24;
    return p;
}

Pose SummonLook::lying() { return stock().lying(); }

Pose SummonLook::stomp() {
    return {.lean = 10, .armFront = {40, 40}, .armBack = {-30, 40}, .legFront = {70, 80}, .legBack = {-10, 6}, .cloak = 10,
            .face = Expression::Fierce};
}

Pose SummonLook::punch() {
    return {.lean = 24, .armFront = {90, 0}, .armBack = {30, 100}, .legFront = {40, 26}, .legBack = {-34, 8},
            .face = Expression::Fierce};
}

}  // namespace cloneSummonFighter
