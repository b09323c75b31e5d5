#pragma once
// The opponent-mover's root: the three hooks, a stop on frame 1 and one form frame, frame
// 2, which sets four statistics, hands the character clip `mc` to the engine and then
// registers the fighter's 27 attacks. It defines no super-move faces, voices, HP or
// energy: the engine's defaults stand.
#include "FighterRoot.h"

namespace moverFighter {

struct MoverRoot : kit::FighterRoot {
    RT_CLASS("moverFighter::MoverRoot")
    MoverRoot();
};

}  // namespace moverFighter
