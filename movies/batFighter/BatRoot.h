#pragma once
// The bat fighter's root: the three hooks, frame 1 that stops and puts the fighter in its
// normal form (`qh` 1), and the roster frame 2, which registers the 78 attacks of the
// fighter and of its companion, the two super-move faces, the death voice and four
// statistics, and hands the character clip `mc` to the engine. `qh` (1 normal, 2 with the
// companion) is written afterwards only by the character clip.
#include "FighterRoot.h"
#include "NumberField.h"

namespace batFighter {

struct BatRoot : kit::FighterRoot {
    RT_CLASS("batFighter::BatRoot")
    BatRoot();

    kit::NumberField qh{*this, "qh", 1};
};

}  // namespace batFighter
