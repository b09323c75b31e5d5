/*
 * Both constructors reduce the owner to a function run at each read or write; the first also
 * stores the initial value at once.
 */
#include "DynamicField.h"

namespace kit {

DynamicField::DynamicField(rt::Object& owner, std::string name, rt::Value initial)
    : owner_([&owner]() -> rt::Object& { return owner; }), name_(std::move(name)) {
    owner.set(name_, std::move(initial));
}

DynamicField::DynamicField(const EngineRef& holder, std::string name)
    : owner_([&holder]() -> rt::Object& { return *holder.require(); }), name_(std::move(name)) {}

}  // namespace kit
