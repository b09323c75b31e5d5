#pragma once
// The iron spikes of the spike super (`tz`, three on three frames): each flies on its own
// slope (30, 20), (35, 15) or (20, 30), loops on "飞行" until it lands ("落地") or its
// point "sbs1" meets the opponent's body ("命中"), and stops dead there with a small shake.
// Its hits: "sbs1" (the point, also the trigger), "sbsatm" and "sbs2atm".
#include "AttackClip.h"

namespace phasingFighter {

class SpikeClip : public kit::AttackClip {
public:
    RT_CLASS("phasingFighter::SpikeClip")
    SpikeClip() : SpikeClip(30, 20) {}
    SpikeClip(double vx, double vy);
};

// The three spikes as symbols of their own.
template <int VX, int VY>
struct SpikeClipOf : SpikeClip {
    SpikeClipOf() : SpikeClip(VX, VY) {}
};

}  // namespace phasingFighter
