#pragma once
// One line of an attack table: the hit id and the keys of its definition, in the order
// the definition is written (power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef,
// and checkDirect only when the line gives it).
//
//   {"atm1", 5, 2, 3, 0, 500, 0, true},
#include <optional>
#include <string>
#include <vector>

#include "rt/Object.h"

namespace kit {

struct Attack {
    std::string id;
    double power = 0;
    int hitType = 1;
    double hitx = 0;
    double hity = 0;
    double hurtTime = 300;
    int hurtType = 0;
    bool isBreakDef = false;
    std::optional<bool> checkDirect = std::nullopt;

    // The plain object handed to the controller's defineAction.
    rt::ObjectPtr definition() const;
};

// Registers the table through the `defineAction` operation a root keeps in its field of
// that name; rt::ScriptError when the field holds none.
void defineThroughKept(const rt::Object& root, const std::vector<Attack>& table);

}  // namespace kit
