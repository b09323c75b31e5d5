#include "NumberField.h"

#include <cmath>

namespace kit {

NumberField::NumberField(rt::Object& owner, std::string name, double initial)
    : owner_([&owner]() -> rt::Object& { return owner; }), name_(std::move(name)) {
    owner.set(name_, initial);
}

NumberField::NumberField(const EngineRef& holder, std::string name)
    : owner_([&holder]() -> rt::Object& { return *holder.require(); }), name_(std::move(name)) {}

rt::Object& NumberField::owner() const { return owner_(); }

double NumberField::value() const {
    // A field another script cleared or set to a text reads as the untyped rules say; an
    // unset one as 0.
    double v = owner().get(name_).toNumber();
    return std::isnan(v) ? 0 : v;
}

int NumberField::toInt() const { return rt::Value(value()).toInt(); }

NumberField& NumberField::operator=(double v) {
    owner().set(name_, v);
    return *this;
}

Step NumberField::set(double v) const {
    return [this, v] { owner().set(name_, v); };
}

Step NumberField::add(double v) const {
    return [this, v] { owner().set(name_, value() + v); };
}

Test NumberField::is(double v) const {
    return [this, v] { return value() == v; };
}

Test NumberField::below(double v) const {
    return [this, v] { return value() < v; };
}

Test NumberField::atMost(double v) const {
    return [this, v] { return value() <= v; };
}

Test NumberField::atLeast(double v) const {
    return [this, v] { return value() >= v; };
}

}  // namespace kit
