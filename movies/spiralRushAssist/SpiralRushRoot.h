#pragma once
// A lancer who lunges, rushes the opponent with a spinning lance and ends the rush with a
// second, knocking-down spin. The single-spin variant (spiralRushSingleAssist) plays the
// same timeline in its own colours without the second spin.
#include "AssistRoot.h"

namespace spiralRush {

struct SpiralRushRoot : kit::AssistRoot {
    RT_CLASS("spiralRushAssist::SpiralRushRoot")
    SpiralRushRoot() : SpiralRushRoot(true, {.skin = 0xF0D0B0, .hair = 0xF0F0F8, .main = 0xE8ECF4, .second = 0x3A5A80,
                                             .trim = 0x40C8F0, .weapon = 0xB8C8D8, .glow = 0x70E0FF}) {}

protected:
    SpiralRushRoot(bool secondSpin, const kit::Palette& palette);
};

}  // namespace spiralRush
