#include "EngineRef.h"

#include "rt/ScriptError.h"
#include "rt/Unanswered.h"

namespace kit {

namespace {

rt::Value readMember(const rt::ObjectPtr& object, const std::string& name) {
    if (object->hasMethod(name)) return object->call(name);
    return object->get(name);
}

}  // namespace

// The owner's field holds its controller once the engine handed it over; a step that needs
// it and finds none says so (require), a quiet one asks first: no miss either way.
EngineRef::EngineRef(rt::Object& owner, std::string field)
    : find_([&owner, field] { return rt::getIfSet(owner, field).toObject(); }), what_(std::move(field)) {}

EngineRef::EngineRef(const EngineRef& parent, std::string member)
    : find_([&parent, name = member] {
          auto up = parent.resolve();
          return up ? rt::ObjectPtr(readMember(up, name).toObject()) : nullptr;
      }),
      what_(std::move(member)) {}

EngineRef::EngineRef(std::function<rt::ObjectPtr()> find, std::string what)
    : find_(std::move(find)), what_(std::move(what)) {}

rt::ObjectPtr EngineRef::resolve() const { return find_(); }

rt::ObjectPtr EngineRef::require() const {
    auto object = resolve();
    if (!object) throw rt::ScriptError("call on none: " + what_ + " is not set");
    return object;
}

rt::Value EngineRef::call(const std::string& name, const rt::Args& args) const { return require()->call(name, args); }

rt::Value EngineRef::read(const std::string& name) const { return readMember(require(), name); }

void EngineRef::put(const std::string& name, const rt::Value& v) const { require()->set(name, v); }

}  // namespace kit
