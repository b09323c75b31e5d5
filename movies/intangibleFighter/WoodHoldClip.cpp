#include "WoodHoldClip.h"

#include "FightSteps.h"
#include "IntangibleInk.h"
#include "IntangibleLook.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Sprite.h"

namespace intangibleFighter {

using kit::Mark;

namespace {

constexpr int hurtState = 21;

}  // namespace

WoodHoldClip::WoodHoldClip() : OwnedClip(170) {
    labels({{83, "end1"}, {92, "hot"}, {151, "hotend"}, {161, "hotend1"}});
    at(1, onWood(1));
    at(3, onWood(1), grip(true), attacker.effect.shake(3, 3));
    at(4, onWood(1), grip(true));
    at(5, onWood(1), grip(false), pose_.start());
    at(75, letGo());
    at(82, attacker.removeSelf());
    at(84, letGo());
    at(91, attacker.removeSelf());
    at(96, burn(), onWood(2));
    at({103, 110, 118, 127, 134, 143, 150}, burn());
    at(153, letGo());
    at(160, attacker.removeSelf());
    at(161, letGo());
    at(168, attacker.removeSelf());

    // The hold point stands through the hold and the burn.
    place(1, 74, "xxx", [] { return rt::make<rt::Sprite>(); });
    place(92, 152, "xxx", [] { return rt::make<rt::Sprite>(); });
    hitBox("zhmzbsatm", 3, 5, {-50, -130, 100, 130});
    hitBox("zhmz1atm", 76, 78, {-50, -130, 100, 130});
    // The burn takes hold with a stone grip of no damage that keeps the opponent hurt (past
    // the short gap in which the hit that set it burning leaves the opponent unhittable).
    hitBox("zhmzbs0atm", 99, 101, {-50, -130, 100, 130});
    hitBox("zhmz11atm", 154, 156, {-50, -130, 100, 130});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 74, .x = 0, .y = -40, .size = 80, .color = Ink::bark});
    art.mark({.kind = Mark::Kind::Petals, .from = 2, .to = 74, .x = 0, .y = -90, .size = 70, .color = IntangibleLook::woodColor});
    art.mark({.kind = Mark::Kind::Rock, .from = 92, .to = 152, .x = 0, .y = -40, .size = 80, .color = Ink::bark});
    for (int from = 96; from < 153; from += 14)
        art.mark({.kind = Mark::Kind::Flame, .from = from, .to = from + 13, .x = 0, .y = -60, .size = 90, .color = IntangibleLook::fireColor});
    for (int from : {75, 84, 153, 161})
        art.mark({.kind = Mark::Kind::Shards, .from = from, .to = from + 6, .x = 0, .y = -60, .size = 90, .color = Ink::bark});
}

kit::Step WoodHoldClip::grip(bool pose) {
    return [this, pose] {
        if (!launched() || !attacker.justHit("zhmzbs")()) return;
        qczq_ = 1;
        auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve());
        if (!sprite || attacker.ownerFighter.targetSprite.read("actionState").toNumber() != hurtState) return;
        hold_.start({.followmc = "xxx"}, sprite);
        if (pose) kit::EngineRef(attacker.ownerFighter.target, "$mc_ctrler").call("gotoAndStop", {"被打"});
    };
}

kit::Step WoodHoldClip::letGo() {
    return kit::seq(pose_.stop(), onWood(0), qczq_.set(0));
}

kit::Step WoodHoldClip::onWood(int state) const { return setOwnerField("isOnWood", state); }

kit::Step WoodHoldClip::burn() const {
    return [this] {
        if (!launched()) return;
        if (auto target = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve()))
            target->loseHp(5);
    };
}

void WoodHoldClip::forcePose() const {
    // The hold stands still with a paused fight: a super screen the held opponent started
    // (its hurt time over) plays to its end instead of being stopped on "被打" for good.
    if (qczq_ > 0 && !kit::fight::paused()()) kit::EngineRef(attacker.ownerFighter.target, "$mc_ctrler").call("gotoAndStop", {"被打"});
}

}  // namespace intangibleFighter
