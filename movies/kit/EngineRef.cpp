#include "EngineRef.h"

#include "rt/ScriptError.h"

namespace kit {

namespace {

rt::Value member(const rt::ObjectPtr& object, const std::string& name) {
    if (object->hasMethod(name)) return object->call(name);
    return object->get(name);
}

}  // namespace

EngineRef::EngineRef(rt::Object& owner, std::string field) : owner_(&owner), name_(std::move(field)) {}

EngineRef::EngineRef(const EngineRef& parent, std::string member) : parent_(&parent), name_(std::move(member)) {}

rt::ObjectPtr EngineRef::resolve() const {
    if (owner_) return owner_->get(name_).toObject();
    auto up = parent_->resolve();
    return up ? member(up, name_).toObject() : nullptr;
}

rt::ObjectPtr EngineRef::require() const {
    auto object = resolve();
    if (!object) throw rt::ScriptError("call on none: " + name_ + " is not set");
    return object;
}

rt::Value EngineRef::call(const std::string& name, const rt::Args& args) const { return require()->call(name, args); }

rt::Value EngineRef::read(const std::string& name) const { return member(require(), name); }

}  // namespace kit
