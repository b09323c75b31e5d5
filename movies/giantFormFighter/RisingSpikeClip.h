#pragma once
// A spike that rises under the opponent (the third form's "jcmc" and "jc2mc"): launched
// following the opponent's x, it keeps to it for 8 frames and holds its place from frame 9;
// it crosses the stage's sides and floor, erupts on frame 15 with a shake and a white flash
// and leaves on frame 41. Its hit box is the owner's id it is made with.
#include <string>

#include "EffectClip.h"

namespace giantFormFighter {

class RisingSpikeClip : public kit::EffectClip {
public:
    RT_CLASS("giantFormFighter::RisingSpikeClip")
    RisingSpikeClip() : RisingSpikeClip("k2") {}
    explicit RisingSpikeClip(const std::string& box);
};

}  // namespace giantFormFighter
