#include "AttackClip.h"

namespace kit {

AttackClip::AttackClip(int totalFrames) : DrawnClip(totalFrames) {
    method("setAttackerCtrler", [this](rt::Value c) { set("$attacker_ctrler", std::move(c)); });
}

}  // namespace kit
