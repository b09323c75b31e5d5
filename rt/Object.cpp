#include "rt/Object.h"

#include "rt/ScriptError.h"

namespace rt {

std::string Object::toString() const {
    std::string n = className();
    auto pos = n.rfind("::");
    if (pos != std::string::npos) n = n.substr(pos + 2);
    return "[object " + n + "]";
}

// The object's own declared properties; a const read of one is still a read of the object.
Properties* Object::declared() const { return dynamic_cast<Properties*>(const_cast<Object*>(this)); }

const Value* Object::dynamicField(std::string_view name) const {
    for (auto& [k, v] : fields_)
        if (k == name) return &v;
    return nullptr;
}

Value Object::get(std::string_view name) const {
    if (auto* props = declared()) {
        Value out;
        if (props->getProperty(name, out)) return out;
    }
    const Value* v = dynamicField(name);
    return v ? *v : Value();
}

void Object::set(std::string_view name, Value value) {
    if (auto* props = declared(); props && props->setProperty(name, value)) return;
    for (auto& [k, v] : fields_)
        if (k == name) {
            v = std::move(value);
            return;
        }
    fields_.emplace_back(std::string(name), std::move(value));
}

bool Object::has(std::string_view name) const {
    if (dynamicField(name)) return true;
    auto* props = declared();
    return props && props->hasProperty(name);
}

bool Object::erase(std::string_view name) {
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (it->first == name) {
            fields_.erase(it);
            return true;
        }
    return false;
}

const std::vector<std::pair<std::string, Value>>& Object::fields() const { return fields_; }

void Object::release() {
    // Move out first: destroying a field may run code that touches this object.
    auto old = std::move(fields_);
    fields_.clear();
}

void Object::method(std::string_view name, std::shared_ptr<Function> fn) { set(name, Value(std::move(fn))); }

bool Object::hasMethod(std::string_view name) const {
    const Value* v = dynamicField(name);
    return (v ? *v : get(name)).as<Function>() != nullptr;
}

Value Object::call(std::string_view name, const Args& args) {
    // Methods are dynamic fields: found there first, without asking the declared ones.
    const Value* v = dynamicField(name);
    auto fn = (v ? *v : get(name)).as<Function>();
    if (!fn) throw ScriptError(toString() + " has no member " + std::string(name));
    return fn->invoke(args, std::string(name));
}

}  // namespace rt
