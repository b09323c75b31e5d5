#pragma once
// The enhanced super's golden dragon ("jl", no gravity): it flies forward at 50 px a frame,
// free to pass the stage's edges, striking as "bs5", and leaves on frame 36.
#include "AttackClip.h"

namespace cloneSummonFighter {

class GoldenDragonClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::GoldenDragonClip")
    GoldenDragonClip();
};

}  // namespace cloneSummonFighter
