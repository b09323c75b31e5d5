#pragma once
// A script's handle on an engine object: the object kept in a field of a clip (a root's
// `$assisterCtrler`), a member of the object another handle refers to (the controller's
// `effect`, a fighter controller's `self`), or whatever a function finds (a clip's
// display parent). The object is looked up at each use, so a handle made in a
// constructor reaches the controller the engine hands over later; a use while there is
// none raises rt::ScriptError, which ends the calling frame script, as any failing call
// does.
//
// By name is how the kit reaches the engine: fields and getters read with `read` (a
// member taking no arguments is called), written with `put`, operations called with
// `call`. The engine answers a name as its typed members do, record fields and declared
// properties included (rt::Properties), so by name and typed give the same answer.
//
//   EngineRef ctrl(*this, "$assisterCtrler");
//   EngineRef effect(ctrl, "effect");
//   EngineRef home([this] { return rt::ObjectPtr(parent()); }, "the root");
//   ctrl.call("move", {15, 0});
//   fighter.put("speed", 10);                 // into the fighter's record
#include <functional>
#include <memory>
#include <string>

#include "rt/Object.h"
#include "rt/Value.h"

namespace kit {

class EngineRef {
public:
    // The object in `owner`'s field `field`.
    EngineRef(rt::Object& owner, std::string field);
    // The member `member` of the object `parent` refers to: a field or declared property,
    // or a member taking no arguments that answers it. `parent` must outlive this handle.
    EngineRef(const EngineRef& parent, std::string member);
    // The object `find` answers (none when there is none); `what` names it in errors.
    EngineRef(std::function<rt::ObjectPtr()> find, std::string what);

    // The object now, or none.
    rt::ObjectPtr resolve() const;
    // Calls the object's member; raises rt::ScriptError when there is no object.
    rt::Value call(const std::string& name, const rt::Args& args = {}) const;
    // The object's field, declared property or no-argument member `name`.
    rt::Value read(const std::string& name) const;
    // Writes the object's field `name` (a declared property of its class when it has one).
    void put(const std::string& name, const rt::Value& v) const;
    const std::string& what() const { return what_; }
    // The object; raises rt::ScriptError when there is none.
    rt::ObjectPtr require() const;

private:
    std::function<rt::ObjectPtr()> find_;
    std::string what_;
};

}  // namespace kit
