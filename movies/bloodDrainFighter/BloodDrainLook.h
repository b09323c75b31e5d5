#pragma once
// How the blood-drain fighter looks: a tall, pale night lord with long silver-white hair,
// red eyes and fangs, a long black coat with a high collar over crimson, gold trim and a
// short cape; his stand is a broad golden figure with a visor. Crimson and gold in his
// effects, a light cyan flash when he calls his stand, and the key poses his clip is
// sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace bloodDrainFighter {

struct BloodDrainLook {
    static kit::SketchLook look();
    static kit::Figure figure() { return look().figure; }
    // The stand that fights beside him.
    static kit::Figure stand();
    static constexpr uint32_t coatColor = 0x18141C;
    static constexpr uint32_t crimsonColor = 0xC0182C;
    static constexpr uint32_t goldColor = 0xE8B830;
    // The screen flash of every stand call.
    static constexpr uint32_t callShine = 0x93F6F6;
};

}  // namespace bloodDrainFighter
