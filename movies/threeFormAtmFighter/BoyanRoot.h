#pragma once
// Boyan's root: the three hooks, frame 1 (stops and sets the counters `kaichang` and
// `cbslop` to 0) and three form frames, each with its own character clip, attack table,
// super-move faces and statistics: frame 2 the warden (BoyanFirstClip, 33 attacks, speed
// 13), frame 3 the ram (BoyanSecondClip, 30 attacks, speed 6), frame 4 the runner
// (BoyanThirdClip, 27 attacks, speed 17). Each form's switch move moves the root on to the
// next form's frame (2, 3, 4, 2 ...) without the engine's transformation; the hit model
// keeps every id once registered, so the ids only another form registers keep that form's
// values. The counters live on the root for the whole fight; only the warden reads them.
#include "FighterRoot.h"
#include "NumberField.h"

namespace threeFormAtmFighter {

struct BoyanRoot : kit::FighterRoot {
    RT_CLASS("threeFormAtmFighter::BoyanRoot")
    BoyanRoot();

    // The intro flag (1 once the warden's intro has shown) and the warning-lamp charge.
    kit::NumberField kaichang{*this, "kaichang", 0};
    kit::NumberField cbslop{*this, "cbslop", 0};
};

}  // namespace threeFormAtmFighter
