/*
 * Turns attack table lines into the plain objects the engine takes and registers a whole table
 * through a root's kept operation.
 */
#include "Attack.h"

#include "rt/Function.h"
#include "rt/ScriptError.h"

namespace kit {

rt::ObjectPtr Attack::definition() const {
    auto o = rt::make<rt::Object>();
    o->set("power", power);
    o->set("hitType", hitType);
    o->set("hitx", hitx);
    o->set("hity", hity);
    o->set("hurtTime", hurtTime);
    o->set("hurtType", hurtType);
    o->set("isBreakDef", isBreakDef);
    if (checkDirect) o->set("checkDirect", *checkDirect);
    return o;
}

void defineThroughKept(const rt::Object& root, const std::vector<Attack>& table) {
    // The operation is looked up once, ahead of the loop, so a missing one raises before anything
    // is registered, even for an empty table.
    auto define = root.get("defineAction").as<rt::Function>();
    if (!define) throw rt::ScriptError("call on none: defineAction is not set");
    for (const auto& a : table) define->invoke({a.id, a.definition()});
}

}  // namespace kit
