#pragma once
// Where a public field of a clip lives: its owner (given, or found through a handle each
// time it is used) and its name. The common ground of NumberField and FlagField, which give
// the field its type; the value stays in the owner's dynamic field, so other movies and tests
// still see it by name.
#include <functional>
#include <string>

#include "EngineRef.h"
#include "rt/Object.h"
#include "rt/Value.h"

namespace kit {

class DynamicField {
public:
    DynamicField(const DynamicField&) = delete;
    DynamicField& operator=(const DynamicField&) = delete;

protected:
    // The field `name` of `owner`, set to `initial`.
    DynamicField(rt::Object& owner, std::string name, rt::Value initial);
    // The field `name` of the object `holder` finds (which must outlive this view);
    // reading or writing while it finds none raises rt::ScriptError.
    DynamicField(const EngineRef& holder, std::string name);
    ~DynamicField() = default;

    rt::Value read() const { return owner_().get(name_); }
    void write(rt::Value v) const { owner_().set(name_, std::move(v)); }

private:
    std::function<rt::Object&()> owner_;
    std::string name_;
};

}  // namespace kit
