#pragma once
// How the three-form fighter looks in each form, and the key poses its three character
// clips are drawn from. The first form is a scarred swordsman with spiky dark hair under a
// headband, in teal hakama with gold trim, shoulder plates and a trailing scarf; the
// second a broad armoured brawler with a red mane, short horns and claws, in crimson
// plate; the third a slight ink-black shade in a hood and mask with a trailing scarf and a
// pair of daggers, its eyes lit violet.
#include <cstdint>

#include "MoveSketch.h"

namespace threeFormFighter {

struct ThreeFormLook {
    static kit::SketchLook first();
    static kit::SketchLook second();
    static kit::SketchLook third();

    static constexpr uint32_t stormColor = 0x7FB8D8;
    static constexpr uint32_t emberColor = 0xE0402A;
    static constexpr uint32_t voidColor = 0x9A5CE0;
    static constexpr uint32_t inkColor = 0x141020;
    static constexpr uint32_t silverColor = 0xE8ECF2;
};

}  // namespace threeFormFighter
