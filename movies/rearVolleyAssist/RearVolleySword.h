#pragma once
// The swordsman's blade, drawn as a gleaming arc that sweeps round while it is shown; it
// only plays its frames.
#include "DrawnClip.h"

namespace rearVolley {

struct RearVolleySword : kit::DrawnClip {
    RT_CLASS("rearVolleyAssist::RearVolleySword")
    RearVolleySword();

protected:
    void paintFrame(int frameNumber) override;
};

}  // namespace rearVolley
