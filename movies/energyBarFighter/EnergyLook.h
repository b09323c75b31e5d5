#pragma once
// How the energy-bar fighter looks: a massive, towering stone-warden, broad and
// short-legged, with short stone horns through a shaggy earth-brown mane, a fur collar over light slate
// armour, wide dark hakama, heavy gauntlets and a stone maul; his rods and his gravity are
// violet. The character
// clip, its attack clips and the face pictures draw this one figure and its colours.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace energyBarFighter {

struct EnergyLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    // The violet of his rods and gravity, the purple of the hold's flashes, his stone.
    static constexpr uint32_t violet = 0x9A5CFF;
    static constexpr uint32_t purple = 3801199;
    static constexpr uint32_t stone = 0x7A7268;
    static constexpr uint32_t ember = 0xFF7A3A;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose guard();
    static kit::Pose crouch();
    static kit::Pose tuck();
    static kit::Pose jab();
    static kit::Pose hook();
    static kit::Pose kick();
    static kit::Pose slam();
    static kit::Pose reach();
    static kit::Pose pull();
    static kit::Pose thrust();
    static kit::Pose raiseRod();
    static kit::Pose gather();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace energyBarFighter
