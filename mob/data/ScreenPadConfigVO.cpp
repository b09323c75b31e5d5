/*
 * Lists the touch-pad settings once, as names paired with pointers to the fields, and lets loading
 * and assignment by key walk that list. Loading tests each saved value's kind before a field takes
 * it, so one bad entry costs only itself.
 */
#include "mob/data/ScreenPadConfigVO.h"

#include "lumo/utils/LumoUtils.h"
#include "rt/Log.h"

namespace qarn {

namespace {

// Whether a saved value is of the field's kind: numbers for numbers, Booleans for
// switches, an object or null for the layout.
bool fits(const lumo::RecordField& field, const rt::Value& v) {
    using Kind = lumo::RecordField::Kind;
    switch (field.kind()) {
        case Kind::Int:
        case Kind::Number: return v.isNumber();
        case Kind::Bool: return v.isBool();
        // The layout lands here; null is a real value for it, meaning the preset.
        default: return v.isNull() || v.isObject();
    }
}

}  // namespace

std::vector<lumo::RecordField> ScreenPadConfigVO::recordFields() {
    // The entries point into this object, so the list must not outlive it.
    return {{"joyMode", &joyMode},
            {"joyAlpha", &joyAlpha},
            {"joySet", &joySet},
            {"wankaiAutoHide", &wankaiAutoHide},
            {"specialAutoHide", &specialAutoHide},
            {"superSkillAutoHide", &superSkillAutoHide}};
}

rt::ObjectPtr ScreenPadConfigVO::toObj() { return lumo::LumoUtils::itemToObject(*this); }

void ScreenPadConfigVO::readObj(const rt::Value& value) {
    auto o = value.toObject();
    if (!o) return;
    for (const auto& field : recordFields()) {
        rt::Value v = o->get(field.name());
        // Undefined means the key is missing; a saved null goes on and resets `joySet`.
        if (v.isUndefined()) continue;
        if (!fits(field, v)) {
            rt::Log::trace("ScreenPadConfigVO.readObj : kept " + field.name() + ", cannot take " + v.toString());
            continue;
        }
        field.set(v);
    }
}

void ScreenPadConfigVO::setValueByKey(std::string_view key, const rt::Value& value) {
    // The value reaches the field without readObj's kind test.
    for (const auto& field : recordFields())
        if (field.name() == key) field.set(value);
}

}  // namespace qarn
