#pragma once
// The beam fighter's root: the three hooks, frame 1 stopping the root and putting the
// variant flag `j` to 0, and its one form on frame 2, which registers the 44 attacks and
// the super-move portrait, sets the statistics and hands the character clip `mc` to the
// engine. It registers no voices and sets neither HP nor energy. Its two flags, `j` and
// `zx`, are the character clip's; `zx` stays absent until the clip's frame 1 sets it.
#include "FighterRoot.h"
#include "NumberField.h"

namespace beamFighter {

struct BeamRoot : kit::FighterRoot {
    RT_CLASS("beamFighter::BeamRoot")
    BeamRoot();

    kit::NumberField j{*this, "j", 0};
};

}  // namespace beamFighter
