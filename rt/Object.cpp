#include "rt/Object.h"

#include "rt/ScriptError.h"

namespace rt {

std::string Object::toString() const {
    std::string n = className();
    auto pos = n.rfind("::");
    if (pos != std::string::npos) n = n.substr(pos + 2);
    return "[object " + n + "]";
}

Value Object::get(std::string_view name) const {
    for (auto& [k, v] : fields_)
        if (k == name) return v;
    return Value();
}

void Object::set(std::string_view name, Value value) {
    for (auto& [k, v] : fields_)
        if (k == name) {
            v = std::move(value);
            return;
        }
    fields_.emplace_back(std::string(name), std::move(value));
}

bool Object::has(std::string_view name) const {
    for (auto& [k, v] : fields_)
        if (k == name) return true;
    return false;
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

bool Object::hasMethod(std::string_view name) const { return get(name).as<Function>() != nullptr; }

Value Object::call(std::string_view name, const Args& args) {
    auto fn = get(name).as<Function>();
    if (!fn) throw ScriptError(toString() + " has no member " + std::string(name));
    return fn->invoke(args, std::string(name));
}

}  // namespace rt
