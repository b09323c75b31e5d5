#pragma once
// The four super prices of a fighter's action record (`bishaQi`, `bishaUPQi`,
// `bishaSUPERQi`, `bishaAIRQi`) as one value, written by name into the record a handle
// finds. The action machine writes the defaults back whenever it closes or reopens the
// slots, so a movie that wants other prices held writes them on every frame:
//
//   kit::Watch halve{*this, [this] { SuperCosts::halved().writeTo(ownerAction); }};
//   at(80, halve.stop(), SuperCosts::defaults().write(ownerAction));
#include "EngineRef.h"
#include "Step.h"
#include "fighter/FighterAction.h"

namespace kit {

struct SuperCosts {
    double bisha = qarn::FighterAction::BISHA_QI;
    double up = qarn::FighterAction::BISHA_UP_QI;
    double super = qarn::FighterAction::BISHA_SUPER_QI;
    double air = qarn::FighterAction::BISHA_AIR_QI;

    static SuperCosts defaults() { return {}; }
    static SuperCosts halved() { return {50, 50, 150, 50}; }
    static SuperCosts free() { return {0, 0, 0, 0}; }

    // Raises rt::ScriptError when the handle finds no record.
    void writeTo(const EngineRef& action) const;
    Step write(const EngineRef& action) const;
};

}  // namespace kit
