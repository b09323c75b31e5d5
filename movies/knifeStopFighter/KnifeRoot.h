#pragma once
// The knife fighter's root: frame 1 stops, frame 2 the first form (its knife clip), frame 3
// the second (its frozen clip), each registering its own attack table, the two portraits,
// the voices and its statistics before handing its clip to the engine. The hit model keeps
// the other form's ids across a switch. The time stop writes its own flags `timehalted`
// and `fd` on this root at run time; nothing declares or resets them.
#include "FighterRoot.h"

namespace knifeStopFighter {

class KnifeRoot : public kit::FighterRoot {
public:
    RT_CLASS("knifeStopFighter::KnifeRoot")
    KnifeRoot();
};

}  // namespace knifeStopFighter
