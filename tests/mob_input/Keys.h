#pragma once
// The key queries of an input device by name, and a source device that holds whatever
// key names a test puts in it.
#include <array>
#include <set>
#include <string>
#include <utility>

#include "input/IGameInput.h"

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

struct FakeSource : qarn::IGameInput {
    std::set<std::string> held;
    bool on = true;
    bool enabled() const override { return on; }
    void setEnabled(bool v) override { on = v; }
    bool anyKey() override { return !held.empty(); }
    bool back() override { return is("back"); }
    bool select() override { return is("select"); }
    bool up() override { return is("up"); }
    bool down() override { return is("down"); }
    bool left() override { return is("left"); }
    bool right() override { return is("right"); }
    bool attack() override { return is("attack"); }
    bool jump() override { return is("jump"); }
    bool dash() override { return is("dash"); }
    bool skill() override { return is("skill"); }
    bool superSkill() override { return is("superSkill"); }
    bool special() override { return is("special"); }
    bool wankai() override { return is("wankai"); }
    bool is(const char* key) const { return held.count(key) > 0; }
};

}  // namespace mobinput
