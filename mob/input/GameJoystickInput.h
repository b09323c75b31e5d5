#pragma once
// A game controller as an input device: answers the engine's key queries from the
// controller its binding record names, at the moment of the query. The record is the
// settings' own (shared, not copied), so a binding page's changes apply at once. The
// key queries answer whatever `enabled` says: the facade skips a disabled device, but
// the LAN input that lists it as a source still reads it.
//
//   auto joy = rt::make<qarn::GameJoystickInput>(1);
//   joy->setConfig(ExtendConfig::I()->joy1Config);
#include <optional>
#include <string>

#include "input/IGameInput.h"
#include "mob/data/JoyStickConfigVO.h"
#include "rt/Object.h"

namespace qarn {

class GameJoystickInput : public rt::Object, public IGameInput {
public:
    RT_CLASS("net.korrin.game.qarn.mob.input::GameJoystickInput")

    explicit GameJoystickInput(int player) : player_(player) {}

    // Starts the controller registry.
    void initlize(const rt::StagePtr& stage) override;
    // Keeps the record when it is a JoyStickConfigVO; anything else leaves none, which
    // answers every key false.
    void setConfig(const rt::ObjectPtr& config) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool v) override { enabled_ = v; }

    bool anyKey() override;
    // The back binding or the device's second back key.
    bool back() override;
    // The jump binding.
    bool select() override;
    // The button or the stick of that direction.
    bool up() override;
    bool down() override;
    bool left() override;
    bool right() override;
    bool attack() override;
    bool jump() override;
    bool dash() override;
    bool skill() override;
    bool superSkill() override;
    bool special() override;
    bool wankai() override;

    std::optional<std::string> getDeviceId() const;
    void setDeviceId(std::optional<std::string> id);
    int player() const { return player_; }

private:
    bool pressed(const JoyStickSetPtr JoyStickConfigVO::*binding) const;

    int player_;
    bool enabled_ = true;
    JoyStickConfigPtr config_;
};

}  // namespace qarn
