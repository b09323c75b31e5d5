#pragma once
// A record whose public variables can be reached by name: the settings, key bindings and
// other records that are filled from plain objects (LumoUtils::setValueByObject) and
// written back as plain objects (LumoUtils::itemToObject). The list is in declaration
// order and is built fresh on every call, each field bound to this record.
//
// The variables are the record's declared properties (rt::Properties): on a record that is
// also an rt::Object, `get`, `set` and `has` by name reach them, with the field's type
// conversion, before any dynamic field.
#include <string_view>
#include <vector>

#include "lumo/utils/RecordField.h"
#include "rt/Object.h"

namespace lumo {

class IRecord : public rt::Properties {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.lumo.utils::IRecord";
    virtual std::vector<RecordField> recordFields() = 0;

    bool getProperty(std::string_view name, rt::Value& out) final;
    bool setProperty(std::string_view name, const rt::Value& v) final;
    bool hasProperty(std::string_view name) final;
};

}  // namespace lumo
