/*
 * Gives a dynamic field a boolean face: each read converts the stored value, and each write stores
 * a plain flag.
 */
#include "FlagField.h"

namespace kit {

FlagField::FlagField(rt::Object& owner, std::string name, bool initial) : DynamicField(owner, std::move(name), initial) {}

FlagField::FlagField(const EngineRef& holder, std::string name) : DynamicField(holder, std::move(name)) {}

bool FlagField::value() const { return read().toBool(); }

FlagField& FlagField::operator=(bool on) {
    write(on);
    return *this;
}

Step FlagField::set(bool on) const {
    // The step holds `this`, so the field must outlive it.
    return [this, on] { write(on); };
}

Test FlagField::on() const {
    return [this] { return value(); };
}

Test FlagField::off() const {
    return [this] { return !value(); };
}

}  // namespace kit
