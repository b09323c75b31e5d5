#pragma once
// A lancer who lunges, rushes the opponent with a spinning lance and ends the rush with a
// second, knocking-down spin. The single-spin variant (spiralRushSingleAssist) plays the
// same timeline as a figure of its own without the second spin.
#include "AssistRoot.h"

namespace spiralRush {

struct SpiralRushRoot : kit::AssistRoot {
    RT_CLASS("spiralRushAssist::SpiralRushRoot")
    SpiralRushRoot();

protected:
    SpiralRushRoot(bool secondSpin, const kit::Figure& figure);
};

}  // namespace spiralRush
