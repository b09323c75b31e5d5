#pragma once
// A round little money-changer who haggles the caller's supers down to half price for two
// seconds: the prices are written again on every stage frame, since the action machine
// writes the defaults back whenever it resets the slots.
#include "AssistRoot.h"
#include "Watch.h"

namespace halfCost {

struct HalfCostRoot : kit::AssistRoot {
    RT_CLASS("halfCostAssist::HalfCostRoot")
    HalfCostRoot();

private:
    const kit::EngineRef ownerAction{*this, "ownerAction"};
    kit::Watch haggle;
};

}  // namespace halfCost
