#pragma once
// A hammer ("tz") of the upward super, three launched on three frames, each with its own
// throw (forward, down) at frame 1. It loops its flight ("飞行"), restarts its strike
// ("命中") while its checker "sbs1" touches the opponent and flies on, and stops with a
// shake where it lands ("落地").
#include "AttackClip.h"

namespace intangibleFighter {

struct HammerThrow {
    double forward = 30;
    double down = 20;
};

struct HammerClip : kit::AttackClip {
    RT_CLASS("intangibleFighter::HammerClip")
    HammerClip() : HammerClip(HammerThrow{}) {}
    explicit HammerClip(HammerThrow how);

    static constexpr HammerThrow first{30, 20};
    static constexpr HammerThrow second{35, 15};
    static constexpr HammerThrow third{20, 30};
};

}  // namespace intangibleFighter
