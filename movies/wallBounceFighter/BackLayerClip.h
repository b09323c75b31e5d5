#pragma once
// A ground layer of an impact that goes under every other sprite: an effect clip laid out
// by its options that moves itself behind its parent's other children (the fight's player
// layer once it is launched) on each frame of `backOn`, and only then, so between those
// frames it keeps whatever place it has.
#include <vector>

#include "EffectClip.h"

namespace wallBounceFighter {

class BackLayerClip : public kit::EffectClip {
public:
    RT_CLASS("wallBounceFighter::BackLayerClip")
    BackLayerClip(const kit::Effect& options, std::vector<int> backOn);
};

}  // namespace wallBounceFighter
