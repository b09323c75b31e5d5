/*
 * Makes clips from a movie's symbols and hands them to the fight. launchSymbol() builds on
 * symbolInstance(), while launchMethod() only turns a script's by-name arguments into a call of
 * the launch it was given.
 */
#include "SymbolLaunch.h"

#include "Launch.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"

namespace kit {

rt::DisplayObjectPtr symbolInstance(const rt::DisplayObject& from, const std::string& symbol) {
    auto owner = from.movie();
    if (!owner || !owner->space()) throw rt::ScriptError(from.className() + ": no movie to make " + symbol + " from");
    auto made = std::dynamic_pointer_cast<rt::DisplayObject>(owner->space()->getDefinition(symbol)->newInstance());
    if (!made) throw rt::ScriptError(from.className() + ": the symbol " + symbol + " is no clip");
    return made;
}

void launchSymbol(rt::DisplayObjectContainer& clip, const MachineCalls& machine, const std::string& symbol, double rotation) {
    auto made = symbolInstance(clip, symbol);
    // The machine is handed only this name, so the clip has to be named and added before the call.
    made->name = "mc";
    made->rotation = rotation;
    clip.addChild(made);
    machine.ref().call("addAttacker", {std::string("mc"), Launch{.gravity = false}.options()});
    // Still being a child means the engine did not take it; left there, it would stay on show in
    // the clip.
    if (clip.contains(made.get())) clip.removeChild(made);
}

std::shared_ptr<rt::Function> launchMethod(std::string owner, std::function<void(const std::string&, double)> launch) {
    return std::make_shared<rt::Function>(
        [owner = std::move(owner), launch = std::move(launch)](const rt::Args& a) {
            if (a.empty()) throw rt::ScriptError(owner + ".addAttacker: no symbol");
            // A call with the symbol alone launches it at rotation 0.
            launch(a[0].toString(), a.size() > 1 ? a[1].toNumber() : 0);
            return rt::Value();
        },
        1, 2);
}

}  // namespace kit
