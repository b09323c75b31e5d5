#include "WoodStake.h"

#include "interfaces/BaseGameSprite.h"

namespace kit {

WoodStake::WoodStake() : AttackClip(47) {
    labels({{2, "loop"}, {6, "end"}, {27, "hit"}, {32, "hitend"}, {38, "over"}});
    at(1, qczq_.set(0), qcBan_.start(), attacker.move(25, 24), attacker.setHitTarget("kj2atm", "hit"),
       attacker.setTouchFloor("end"), passes_.set(0));
    at(2, when(passes_.atLeast(3), attacker.gotoAndPlay("over")), passes_.add(1));
    at(5, attacker.gotoAndPlay("loop"));
    // Landed without a strike.
    at(6, attacker.damping(20, 20), attacker.effect.shake(3, 3));
    at(26, qcBan_.stop(), attacker.removeSelf());
    // Struck: carries the opponent until it lands.
    at(27, attacker.setTouchFloor("hitend"), qczq_.set(1));
    at(31, attacker.gotoAndPlay("hit"));
    at(32, attacker.damping(100, 100), attacker.effect.shake(3, 3), qcBan_.stop());
    at(33, ownerField("woodhit", true));
    at(35, attacker.removeSelf());
    // Spent in the air.
    at(42, attacker.damping(100, 100), qcBan_.stop());
    at(43, ownerField("woodhit", false));
    at(45, attacker.removeSelf());

    // The checker sends the stake to "hit" before its "kj2" can strike in flight, so "kj2"
    // strikes on the carry's first frames; "kj20" on its later ones, where a carry longer
    // than the hurt gap that follows the strike reaches it.
    hitBox("kj2atm", 2, 5, {-20, -30, 50, 40});
    hitBox("kj2atm", 27, 28, {-20, -30, 50, 40});
    hitBox("kj20atm", 29, 31, {-30, -40, 70, 60});
}

Step WoodStake::ownerField(const char* field, bool on) const {
    return [this, field, on] {
        if (attacker.ref().resolve()) attacker.ownerFighter.self.put(field, on);
    };
}

void WoodStake::carry() {
    // Off the fight (removed on any path) the carry ends with the clip.
    if (!inFight()()) {
        qcBan_.on(false);
        return;
    }
    if (qczq_ == 1) {
        if (auto target = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve())) {
            target->x(qcx_);
            target->y(qcy_);
        }
    }
    qcx_ = x;
    qcy_ = y;
}

}  // namespace kit
