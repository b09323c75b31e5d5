#include "AttackClip.h"

#include "rt/Unanswered.h"

namespace kit {

AttackClip::AttackClip(int totalFrames)
    : DrawnClip(totalFrames),
      holderRoot_([this] {
                      auto p = parent();
                      return p ? rt::ObjectPtr(p->parent()) : rt::ObjectPtr();
                  },
                  "the root of the character clip"),
      holder_(holderRoot_, "$mc_ctrler") {
    method("setAttackerCtrler", [this](rt::Value c) { set("$attacker_ctrler", std::move(c)); });
}

Test AttackClip::inFight() const {
    return [this] { return parent() && rt::getIfSet(*this, "$attacker_ctrler").toObject(); };
}

Step AttackClip::registerSelf(const Launch& launch) const {
    // New options for each run: the engine writes the clip into the options it is given.
    return [this, launch] {
        if (parent() && !rt::getIfSet(*this, "$attacker_ctrler").toObject()) holder_.call("addAttacker", {name, launch.options()});
    };
}

}  // namespace kit
