#pragma once
// One gamepad binding: which control of the controller a game key reads, and on which
// side of it. A direction above 0 is the control's positive side, below 0 its negative
// side, 0 is never pressed.
#include <memory>

#include "rt/Object.h"

namespace qarn {

class JoyStickSetVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.data::JoyStickSetVO")

    explicit JoyStickSetVO(int controlIndex = 0, double direction = 1) : id(controlIndex), value(direction) {}

    int id;
    double value;

    // Takes `id` and `value` from a plain {id, value}; a member that is missing or not a
    // number keeps its current value.
    void readObj(const rt::Value& o);
    rt::ObjectPtr toObj() const;
};

using JoyStickSetPtr = std::shared_ptr<JoyStickSetVO>;

}  // namespace qarn
