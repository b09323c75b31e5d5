#include "AttackClip.h"

namespace kit {

AttackClip::AttackClip(int totalFrames) : DrawnClip(totalFrames) {
    method("setAttackerCtrler", [this](rt::Value c) { set("$attacker_ctrler", std::move(c)); });
}

Step AttackClip::endAct() const {
    return [this] { attacker.call("endAct"); };
}

Step AttackClip::move(double vx, double vy) const {
    return [this, vx, vy] { attacker.call("move", {vx, vy}); };
}

}  // namespace kit
