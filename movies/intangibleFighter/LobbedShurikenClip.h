#pragma once
// The lobbed shuriken ("WUslj") of the neutral special, the kit's lobbed shuriken in the
// intangible fighter's steel and veil colours.
#include "LobbedShuriken.h"

namespace intangibleFighter {

class LobbedShurikenClip : public kit::LobbedShuriken {
public:
    RT_CLASS("intangibleFighter::LobbedShurikenClip")
    LobbedShurikenClip();
};

}  // namespace intangibleFighter
