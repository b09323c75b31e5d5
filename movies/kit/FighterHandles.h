#pragma once
// The vocabularies of a fighter a script finds by a handle on its sprite rather than one
// the engine hands over: an assist's opponent (`getTarget`), the fighter an assist holds
// down, the opponent's own target. Its controller and action machine are reached by
// name through the sprite (`getCtrler`, `getMcCtrl`) at each use, so the handle may
// name another fighter from one call to the next; a step used while there is none (or
// the sprite is no fighter) raises rt::ScriptError, ending the frame's script.
//
//   kit::FighterHandles held{kit::EngineRef([this] { return heldSprite(); }, "the held fighter")};
//   held.machine.gotoAndStop("被打")();
//   held.sprite.put("actionState", kit::state::hurt);
//   at(80, ctrl.target.machine.setAllAct());
#include "EngineRef.h"
#include "FighterCalls.h"
#include "MachineCalls.h"

namespace kit {

class FighterHandles {
public:
    // Quiet: its steps do nothing while the fighter or its controller is missing.
    explicit FighterHandles(EngineRef found, bool quiet = false);

    // The fighter itself: its record fields (`hp`, `fzqi`, `actionState` ...) and members
    // by name (`getCurrentTarget`, `getBuffCtrl`).
    const EngineRef sprite;
    // Its fighter controller and its action machine.
    const FighterCalls fighter;
    const MachineCalls machine;
    // Its buffs (`getBuffCtrl`: `attackUp(rate, seconds)`, `speedUp`, `defenseUp` ...).
    const EngineRef buffs;
};

}  // namespace kit
