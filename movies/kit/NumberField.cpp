#include "NumberField.h"

#include <cmath>

namespace kit {

NumberField::NumberField(rt::Object& owner, std::string name, double initial)
    : DynamicField(owner, std::move(name), initial) {}

NumberField::NumberField(const EngineRef& holder, std::string name) : DynamicField(holder, std::move(name)) {}

double NumberField::value() const {
    // A field another script cleared or set to a text reads as the untyped rules say; an
    // unset one as 0.
    double v = read().toNumber();
    return std::isnan(v) ? 0 : v;
}

int NumberField::toInt() const { return rt::Value(value()).toInt(); }

NumberField& NumberField::operator=(double v) {
    write(v);
    return *this;
}

Step NumberField::set(double v) const {
    return [this, v] { write(v); };
}

Step NumberField::add(double v) const {
    return [this, v] { write(value() + v); };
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
