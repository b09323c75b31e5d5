#pragma once
// How the boss-mode fighter looks: a tall, horned warlord in bronze plate over deep teal,
// with a fur collar and a long cape, a silver mane, a pale cyan glare, and a greatsword; cyan and violet in his
// effects; and the key poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace bossModeFighter {

struct BossLook {
    static kit::SketchLook look();
    static kit::Figure figure() { return look().figure; }
    // The boss variant's look, in the fight, its portraits and its super-move faces: the
    // same figure flushed with its rage.
    static kit::Figure wrathFigure();
    static constexpr uint32_t cyanColor = 0x00FFFF;
    static constexpr uint32_t violetColor = 0x6A2CA0;
    static constexpr uint32_t flameColor = 0xB030F0;
};

}  // namespace bossModeFighter
