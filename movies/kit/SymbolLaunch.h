#pragma once
// Attack clips a character clip makes by code from its movie's symbols, by name: the
// walls of a wall crash, a prison put on the opponent.
//
//   auto wood = kit::symbolInstance(*this, "WoodHit");
//   kit::launchSymbol(*this, machine, "wall1", 90 * -facing);
#include <functional>
#include <memory>
#include <string>

#include "MachineCalls.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Function.h"

namespace kit {

// A new instance of the symbol `symbol` of the movie `from` belongs to; rt::ScriptError
// without the movie, without the symbol or for one that is no display object.
rt::DisplayObjectPtr symbolInstance(const rt::DisplayObject& from, const std::string& symbol);
// A new instance of `symbol`, named "mc" and turned by `rotation` degrees, added to `clip`
// and handed to the fight by `machine` as an attack clip without gravity; the engine takes
// it out of `clip`, and one it does not take is taken off again.
void launchSymbol(rt::DisplayObjectContainer& clip, const MachineCalls& machine, const std::string& symbol, double rotation = 0);

// The clip's by-name `addAttacker(symbol, rotation = 0)` answered by `launch`, the
// clip's own launch with its own conditions; a call without a symbol raises
// rt::ScriptError.
std::shared_ptr<rt::Function> launchMethod(std::string owner, std::function<void(const std::string&, double)> launch);

}  // namespace kit
