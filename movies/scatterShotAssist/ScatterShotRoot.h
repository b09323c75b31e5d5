#pragma once
// A sower who opens the super screen and then scatters nine slow seeds of light, one every
// three frames, each at its own speed and slope; a seed stops where it strikes.
#include "AssistRoot.h"

namespace scatterShot {

struct ScatterShotRoot : kit::AssistRoot {
    RT_CLASS("scatterShotAssist::ScatterShotRoot")
    ScatterShotRoot();
};

}  // namespace scatterShot
