#include "FlagField.h"

namespace kit {

FlagField::FlagField(rt::Object& owner, std::string name, bool initial)
    : owner_([&owner]() -> rt::Object& { return owner; }), name_(std::move(name)) {
    owner.set(name_, initial);
}

FlagField::FlagField(const EngineRef& holder, std::string name)
    : owner_([&holder]() -> rt::Object& { return *holder.require(); }), name_(std::move(name)) {}

rt::Object& FlagField::owner() const { return owner_(); }

bool FlagField::value() const { return owner().get(name_).toBool(); }

FlagField& FlagField::operator=(bool on) {
    owner().set(name_, on);
    return *this;
}

Step FlagField::set(bool on) const {
    return [this, on] { owner().set(name_, on); };
}

Test FlagField::on() const {
    return [this] { return value(); };
}

Test FlagField::off() const {
    return [this] { return !value(); };
}

}  // namespace kit
