#pragma once
// The opponent-mover's stone picture `z12`: an effect clip that stands still on a frame
// drawn at random from its first ten. It has no scripts that reach a controller, so it
// never lets itself cross the stage's edges.
#include "EffectClip.h"

namespace moverFighter {

class StonePicture : public kit::EffectClip {
public:
    RT_CLASS("moverFighter::StonePicture")
    StonePicture();
};

}  // namespace moverFighter
