#pragma once
// A kite-rider who plays three gusts in turn over the caller's calls, counting them on the
// caller's root (`Vintlezhkb`), and whose every call refills the caller's assist gauge
// from then on until it is full.
#include "AssistRoot.h"
#include "GaugeRefill.h"
#include "NumberField.h"

namespace cycleWind {

struct CycleWindRoot : kit::AssistRoot {
    RT_CLASS("cycleWindAssist::CycleWindRoot")
    CycleWindRoot();

private:
    // The owner as its opponent's current target, whose gauge the refill fills.
    const kit::EngineRef owner{ctrl.ownerFighter.targetSprite, "getCurrentTarget"};
    // The next variant less one, on the owner's root (absent reads 0), and this call's copy.
    kit::NumberField turn{ctrl.ownerFighter.self, "Vintlezhkb"};
    double copy = 0;
    kit::GaugeRefill refill;
};

}  // namespace cycleWind
