#include "NumberField.h"

#include <cmath>

namespace kit {

NumberField::NumberField(rt::Object& owner, std::string name, double initial) : owner_(owner), name_(std::move(name)) {
    owner_.set(name_, initial);
}

double NumberField::value() const {
    // A field another script cleared or set to a text reads as the untyped rules say; an
    // unset one as 0.
    double v = owner_.get(name_).toNumber();
    return std::isnan(v) ? 0 : v;
}

int NumberField::toInt() const { return rt::Value(value()).toInt(); }

NumberField& NumberField::operator=(double v) {
    owner_.set(name_, v);
    return *this;
}

}  // namespace kit
