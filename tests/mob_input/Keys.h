#pragma once
// The key queries of an input device by name, and a source device holding the keys a
// test names.
#include <array>
#include <set>
#include <string>
#include <utility>

#include "input/IGameInput.h"
#include "support/HeldKeys.h"

namespace mobinput {

using Query = bool (qarn::IGameInput::*)();

inline constexpr std::array<std::pair<const char*, Query>, 13> KEYS = {{
    {"up", &qarn::IGameInput::up},
    {"down", &qarn::IGameInput::down},
    {"left", &qarn::IGameInput::left},
    {"right", &qarn::IGameInput::right},
    {"attack", &qarn::IGameInput::attack},
    {"jump", &qarn::IGameInput::jump},
    {"dash", &qarn::IGameInput::dash},
    {"skill", &qarn::IGameInput::skill},
    {"superSkill", &qarn::IGameInput::superSkill},
    {"special", &qarn::IGameInput::special},
    {"wankai", &qarn::IGameInput::wankai},
    {"select", &qarn::IGameInput::select},
    {"back", &qarn::IGameInput::back},
}};

// The names of the keys `device` reports held, anyKey aside.
inline std::set<std::string> heldKeys(qarn::IGameInput& device) {
    std::set<std::string> out;
    for (auto& [name, query] : KEYS)
        if ((device.*query)()) out.insert(name);
    return out;
}

using FakeSource = testsupport::HeldKeys;

}  // namespace mobinput
