#pragma once
// An input device holding whatever key names a test puts in `held`; switched on unless
// the test switches it off. anyKey is any key held.
#include <set>
#include <string>

#include "input/IGameInput.h"

namespace testsupport {

struct HeldKeys : qarn::IGameInput {
    std::set<std::string> held;
    bool on = true;
    bool is(const char* key) const { return held.count(key) > 0; }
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
};

}  // namespace testsupport
