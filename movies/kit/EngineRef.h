#pragma once
// A script's handle on an engine object: the object kept in a field of a clip (a root's
// `$assisterCtrler`), or a member of such an object (the controller's `effect`). The
// object is looked up at each call, so a handle made in a constructor reaches the
// controller the engine hands over later; a call while the field holds none raises
// rt::ScriptError, which ends the calling frame script, as any failing call does.
#include <memory>
#include <string>

#include "rt/Object.h"
#include "rt/Value.h"

namespace kit {

class EngineRef {
public:
    // The object in `owner`'s field `field`.
    EngineRef(rt::Object& owner, std::string field);
    // The member `member` of the object `parent` refers to: a field, or a member taking
    // no arguments that answers it.
    EngineRef(const EngineRef& parent, std::string member);

    // The object now, or none.
    rt::ObjectPtr resolve() const;
    // Calls the object's member; raises rt::ScriptError when there is no object.
    rt::Value call(const std::string& name, const rt::Args& args = {}) const;
    // The object's field (or no-argument member) `name`.
    rt::Value read(const std::string& name) const;

private:
    rt::ObjectPtr require() const;

    rt::Object* owner_ = nullptr;
    const EngineRef* parent_ = nullptr;
    std::string name_;
};

}  // namespace kit
