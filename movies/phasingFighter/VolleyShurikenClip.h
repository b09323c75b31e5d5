#pragma once
// A shuriken of the volley ("WUslj", three on three frames with gravity), the kit's lobbed
// shuriken in this fighter's steel and violet.
#include "LobbedShuriken.h"

namespace phasingFighter {

class VolleyShurikenClip : public kit::LobbedShuriken {
public:
    RT_CLASS("phasingFighter::VolleyShurikenClip")
    VolleyShurikenClip();
};

}  // namespace phasingFighter
