#include "BossBonusClip.h"

#include "BossLook.h"
#include "fighter/FighterActionState.h"
#include "rt/ScriptError.h"

namespace bossModeFighter {

using kit::Mark;
using qarn::FighterActionState;
using L = BossLook;

BossBonusClip::BossBonusClip() : AttackClip(31) {
    labels({{2, "loop"}});
    at(30, [this] { grant(); });
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 31, .x = 0, .y = -70, .size = 70, .color = L::cyanColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 26, .to = 31, .x = 0, .y = -70, .size = 50, .color = L::violetColor});
}

std::shared_ptr<qarn::FighterMain> BossBonusClip::ownerThroughOpponent() const {
    auto ctrler = handed() ? get("$attacker_ctrler").toObject() : nullptr;
    if (!ctrler) return nullptr;
    auto ownerCtrler = ctrler->get("owner_fighter_ctrler").toObject();
    if (!ownerCtrler) return nullptr;
    // The controller's `self` is the owner's root, which keeps the owner's sprite.
    auto ownerRoot = ownerCtrler->get("self").toObject();
    if (!ownerRoot) return nullptr;
    auto owner = std::dynamic_pointer_cast<qarn::FighterMain>(ownerRoot->get("$self_fighter").toObject());
    if (!owner) return nullptr;
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(std::shared_ptr<qarn::IGameSprite>(owner->getCurrentTarget()));
    if (!opponent) return nullptr;
    return std::dynamic_pointer_cast<qarn::FighterMain>(std::shared_ptr<qarn::IGameSprite>(opponent->getCurrentTarget()));
}

bool BossBonusClip::handed() const { return has("$attacker_ctrler") && get("$attacker_ctrler").toObject(); }

void BossBonusClip::grant() {
    // Still in the character clip, it plays as a picture and grants nothing.
    if (!handed()) return;
    auto self = ownerThroughOpponent();
    if (!self) return;
    const int state = self->actionState;
    set("self", rt::Value(std::static_pointer_cast<rt::Object>(self)));
    set("selfState", state);
    const bool hurt = state >= FighterActionState::HURT_ING && state <= FighterActionState::HURT_DOWN_TAN;
    if (!hurt) {
        attacker.ownerFighter.addHpPercent(hpShare)();
        attacker.ownerMachine.addQi(qiGrant)();
        if (self->energy < self->energyMax - energyGrant) self->energy += energyGrant;
    }
    gotoAndPlay(rt::Value("loop"));
}

}  // namespace bossModeFighter
