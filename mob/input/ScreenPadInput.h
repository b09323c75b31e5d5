#pragma once
// A touch pad's keys as an input device: the pads write which keys are held with
// setDown, and the key queries read them back. The queries answer whatever `enabled`
// says: the facade skips a switched-off device, but the LAN input that lists it as a
// source still reads it. Switching the device off releases every key.
//
//   auto pad = rt::make<qarn::ScreenPadInput>();
//   pad->setDown("attack", true);
//   pad->attack();   // true
#include <map>
#include <string>

#include "input/IGameInput.h"
#include "rt/Object.h"

namespace qarn {

class ScreenPadInput : public rt::Object, public IGameInput {
public:
    RT_CLASS("net.korrin.game.qarn.mob.input::ScreenPadInput")

    bool enabled() const override { return enabled_; }
    void setEnabled(bool v) override;

    // "select" or "back" held.
    bool anyKey() override;
    bool back() override { return isDown("back"); }
    bool select() override { return isDown("select"); }
    bool up() override { return isDown("up"); }
    bool down() override { return isDown("down"); }
    bool left() override { return isDown("left"); }
    bool right() override { return isDown("right"); }
    bool attack() override { return isDown("attack"); }
    bool jump() override { return isDown("jump"); }
    bool dash() override { return isDown("dash"); }
    bool skill() override { return isDown("skill"); }
    bool superSkill() override { return isDown("superSkill"); }
    bool special() override { return isDown("special"); }
    bool wankai() override { return isDown("wankai"); }
    void clear() override { held_.clear(); }

    // Stores whether key `id` is held, also while the device is switched off.
    void setDown(const std::string& id, bool down);

private:
    bool isDown(const std::string& id) const;

    bool enabled_ = true;
    std::map<std::string, bool> held_;
};

}  // namespace qarn
