#include "rt/Object.h"

#include "rt/FieldIndex.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"

namespace rt {

Object::Object() = default;

Object::Object(const Object&) : std::enable_shared_from_this<Object>() {}

Object::~Object() = default;

std::string Object::toString() const {
    std::string n = className();
    auto pos = n.rfind("::");
    if (pos != std::string::npos) n = n.substr(pos + 2);
    return "[object " + n + "]";
}

// The object's own declared properties; a const read of one is still a read of the object.
// While the object is being built its class is not whole yet, so only a whole object
// keeps the answer.
Properties* Object::declared() const {
    if (declaredKnown_) return declared_;
    auto* props = dynamic_cast<Properties*>(const_cast<Object*>(this));
    if (!weak_from_this().expired()) {
        declared_ = props;
        declaredKnown_ = true;
    }
    return props;
}

size_t Object::find(std::string_view name) const {
    if (index_) return index_->find(name);
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].first == name) return i;
    return fields_.size();
}

const Value* Object::dynamicField(std::string_view name) const {
    size_t i = find(name);
    return i < fields_.size() ? &fields_[i].second : nullptr;
}

Value Object::get(std::string_view name) const {
    if (auto* props = declared()) {
        Value out;
        if (props->getProperty(name, out)) return out;
    }
    const Value* v = dynamicField(name);
    if (v) return *v;
    if (Unanswered::recording()) Unanswered::note(*this, name);
    return Value();
}

void Object::set(std::string_view name, Value value) {
    if (auto* props = declared(); props && props->setProperty(name, value)) return;
    if (size_t i = find(name); i < fields_.size()) {
        fields_[i].second = std::move(value);
        return;
    }
    fields_.emplace_back(std::string(name), std::move(value));
    if (index_)
        index_->add(fields_.size() - 1);
    else if (fields_.size() >= kIndexFrom)
        index_ = std::make_unique<FieldIndex>(fields_);
}

bool Object::has(std::string_view name) const {
    if (find(name) < fields_.size()) return true;
    auto* props = declared();
    return props && props->hasProperty(name);
}

bool Object::erase(std::string_view name) {
    size_t i = find(name);
    if (i == fields_.size()) return false;
    fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(i));
    // The fields behind it moved up a place.
    if (index_) index_->rebuild();
    return true;
}

const std::vector<std::pair<std::string, Value>>& Object::fields() const { return fields_; }

void Object::release() {
    // Move out first: destroying a field may run code that touches this object.
    auto old = std::move(fields_);
    fields_.clear();
    index_.reset();
}

void Object::method(std::string_view name, std::shared_ptr<Function> fn) { set(name, Value(std::move(fn))); }

bool Object::hasMethod(std::string_view name) const {
    // A question, not a read: a member it lacks is no miss.
    if (const Value* v = dynamicField(name)) return v->as<Function>() != nullptr;
    return has(name) && get(name).as<Function>() != nullptr;
}

Value Object::call(std::string_view name, const Args& args) {
    // Methods are dynamic fields: found there first, without asking the declared ones.
    const Value* v = dynamicField(name);
    auto fn = (v ? *v : get(name)).as<Function>();
    if (!fn) {
        if (Unanswered::recording()) Unanswered::note(*this, name);
        throw ScriptError(toString() + " has no member " + std::string(name));
    }
    return fn->invoke(args, std::string(name));
}

}  // namespace rt
