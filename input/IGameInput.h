#pragma once
// One input device (keyboard, touch pad, gamepad, LAN socket). A device only reports what
// is held now; edges and buffer windows are the input facade's work. A device that does
// not offer a key keeps the default answer: not held.
#include <memory>
#include <string_view>

#include "rt/Object.h"
#include "rt/Stage.h"

namespace qarn {

class IGameInput {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.input::IGameInput";
    virtual ~IGameInput() = default;

    virtual void initlize(const rt::StagePtr& stage) {}
    // A key configuration of the device's own kind (a KeyConfigVO for the keyboard).
    virtual void setConfig(const rt::ObjectPtr& config) {}
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool v) = 0;
    virtual void focus() {}

    virtual bool anyKey() { return false; }
    virtual bool back() { return false; }
    virtual bool select() { return false; }
    virtual bool up() { return false; }
    virtual bool down() { return false; }
    virtual bool left() { return false; }
    virtual bool right() { return false; }
    virtual bool attack() { return false; }
    virtual bool jump() { return false; }
    virtual bool dash() { return false; }
    virtual bool skill() { return false; }
    virtual bool superSkill() { return false; }
    virtual bool special() { return false; }
    virtual bool wankai() { return false; }

    // Forget every held key.
    virtual void clear() {}
};

using GameInputPtr = std::shared_ptr<IGameInput>;

}  // namespace qarn
