#pragma once
// A record whose public variables can be reached by name: the settings, key bindings and
// other records that are filled from plain objects (LumoUtils::setValueByObject) and
// written back as plain objects (LumoUtils::itemToObject). The list is in declaration
// order and is built fresh on every call, each field bound to this record.
#include <string_view>
#include <vector>

#include "lumo/utils/RecordField.h"

namespace lumo {

class IRecord {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.lumo.utils::IRecord";
    virtual ~IRecord() = default;
    virtual std::vector<RecordField> recordFields() = 0;
};

}  // namespace lumo
