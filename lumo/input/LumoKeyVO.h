#pragma once
// One key of the key table: its display name and the platform's key code.
#include <string>

namespace lumo {

struct LumoKeyVO {
    static constexpr const char* QualifiedName = "net.korrin.lumo.input::LumoKeyVO";

    std::string name;
    int code = 0;

    std::string toString() const { return name; }
    LumoKeyVO clone() const { return *this; }
};

}  // namespace lumo
