#include "AttackClip.h"

namespace kit {

AttackClip::AttackClip(int totalFrames) : DrawnClip(totalFrames) {
    method("setAttackerCtrler", [this](rt::Value c) { set("$attacker_ctrler", std::move(c)); });
}

// A clip its move could not pay for is never handed to the fight; it stays a picture for
// its one frame in the character clip, and its steps find no controller to call.
Step AttackClip::endAct() const {
    return [this] {
        if (attacker.resolve()) attacker.call("endAct");
    };
}

Step AttackClip::move(double vx, double vy) const {
    return [this, vx, vy] {
        if (attacker.resolve()) attacker.call("move", {vx, vy});
    };
}

}  // namespace kit
