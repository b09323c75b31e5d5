#pragma once
// How the cinematic fighter looks: a broad-shouldered duellist with spiky ash-grey hair
// and a headband whose tails stream behind him, a half-mask over mouth and nose, a short
// bronze jacket with bare forearms over wide dark hakama, a long dark cape, and a long
// thin blade held low; his effects are violet and a cold cyan (the stopped time); and the
// key poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace cinematicFighter {

struct CinematicLook {
    static kit::SketchLook look();
    // The blade's cut: the whole sweep from just ahead of the hip out past the tip's reach
    // (`w` long beyond the blade's own length), at the height of the opponent's body, so that
    // it strikes one pressed against the fighter as well as one at the blade's length, what
    // ever height the pose holds the tip at.
    static kit::Strike blade(const char* id, int from, int to, double w = 80, double h = 60);
    static constexpr uint32_t violet = 0x8A4CE0;
    static constexpr uint32_t cyan = 0x6EF0FF;
    static constexpr uint32_t ember = 0xFF7A30;
    static constexpr uint32_t ink = 0x140C24;
};

}  // namespace cinematicFighter
