#pragma once
// The spikes that burst from the ground around a giant (the giant form's "尖刺攻击mc", the
// third form's "周身尖刺mc"): frame 1 moves the clip to child index 2 of the fight's
// sprite layer (behind most sprites) and lets it cross the stage's sides and floor; frames
// 4, 8 and 16 shake the screen, 16 with a white flash. Its hit boxes are the owner's ids
// it is made with, each over the spikes' burst.
#include <string>
#include <vector>

#include "EffectClip.h"

namespace giantFormFighter {

class SpikeClip : public kit::EffectClip {
public:
    RT_CLASS("giantFormFighter::SpikeClip")
    SpikeClip() : SpikeClip({"zh1", "zh12"}) {}
    explicit SpikeClip(const std::vector<std::string>& boxes);
};

}  // namespace giantFormFighter
