#pragma once
// An enter-frame refill of a fighter's assist gauge (`fzqi`, full at 100): on every stage
// frame from `start` it adds `each`, and stops itself once the gauge is full; with a
// `hurtBonus` it adds that much more on a frame on which the fighter is hurt (state 21),
// for the engine to cap on its next update. It runs at the stage's rate, also while the
// fight is paused and after the assist that started it has left the fight, and it never
// lowers the gauge; starting it again while it runs changes nothing.
//
//   kit::GaugeRefill refill{*this, owner, 0.05, 0.4};
//   at(3, refill.start());
#include "EngineRef.h"
#include "Step.h"
#include "Watch.h"

namespace kit {

class GaugeRefill {
public:
    // `fighter` finds the fighter whose gauge fills (and must outlive the refill).
    GaugeRefill(rt::DisplayObject& clip, const EngineRef& fighter, double each, double hurtBonus = 0);

    Step start();

private:
    void frame();

    const EngineRef& fighter_;
    double each_;
    double hurtBonus_;
    Watch watch_;
};

}  // namespace kit
