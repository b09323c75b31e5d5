#pragma once
// How the companion 青萤 looks: a small winged familiar, big-headed and bat-eared, in a
// short moss-green tunic, with glowing eyes and wide bat wings of a paler green, that
// flies beside the fighter; its still and flying poses and the key poses of its strikes;
// and the colours of the movie's own effects (the companion's glow, the night violet of
// the dark bursts, the blood red of the ultimate).
#include <cstdint>

#include "Figure.h"
#include "Pose.h"

namespace batFighter {

struct BatCompanionLook {
    static kit::Build build();
    static kit::Figure figure();

    static constexpr uint32_t glow = 0x58F0B0;
    static constexpr uint32_t violet = 0x8A3CE0;
    static constexpr uint32_t night = 0x1A0C2C;
    static constexpr uint32_t blood = 0xD01838;

    // Hovering with folded wings, and flapping on the move.
    static kit::Pose still();
    static kit::Pose flying();
    static kit::Pose claw();
    static kit::Pose swoop();
    static kit::Pose cast();
    static kit::Pose grip();
};

}  // namespace batFighter
