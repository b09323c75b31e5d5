#pragma once
// How the wall-bounce fighter looks: a broad-shouldered street brawler with a swept white
// mohawk, a rust-orange short coat over charcoal trousers, bare forearms in black fighting
// gloves and a long amber scarf; amber and a hot violet in his effects (the violet is the
// second flash of his falling super); and the key poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace wallBounceFighter {

struct WallBounceLook {
    static kit::SketchLook look();
    static constexpr uint32_t amber = 0xFFB23C;
    static constexpr uint32_t violet = 0x303095;
    static constexpr uint32_t dust = 0xC8B8A0;
    static constexpr uint32_t white = 0xFFFFFF;
};

}  // namespace wallBounceFighter
