#include "BossBonusClip.h"

#include "BossLook.h"
#include "FightSteps.h"
#include "FighterNumbers.h"
#include "GameSprites.h"
#include "rt/ScriptError.h"

namespace bossModeFighter {

using kit::Mark;
using L = BossLook;

BossBonusClip::BossBonusClip() : AttackClip(31) {
    labels({{2, "loop"}});
    at(30, [this] { grant(); });
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 31, .x = 0, .y = -70, .size = 70, .color = L::cyanColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 26, .to = 31, .x = 0, .y = -70, .size = 50, .color = L::violetColor});
}

qarn::GameSpritePtr BossBonusClip::ownerThroughOpponent() const {
    if (!handed()) return nullptr;
    // The owner's controller's `self` is the owner's root, which keeps the owner's sprite.
    auto ownerRoot = attacker.ownerFighter.self.resolve();
    if (!ownerRoot) return nullptr;
    auto owner = kit::sprites::asFighter(std::dynamic_pointer_cast<qarn::IGameSprite>(ownerRoot->get("$self_fighter").toObject()));
    return kit::sprites::asFighter(kit::sprites::targetOf(kit::sprites::targetOf(owner)));
}

bool BossBonusClip::handed() const { return has("$attacker_ctrler") && get("$attacker_ctrler").toObject(); }

void BossBonusClip::grant() {
    // Still in the character clip, it plays as a picture and grants nothing.
    if (!handed()) return;
    auto self = ownerThroughOpponent();
    if (!self) return;
    const int state = self->get("actionState").toInt();
    set("self", rt::Value(rt::ObjectPtr(self)));
    set("selfState", state);
    // Nothing before "FIGHT!", and nothing for a knocked-out boss.
    if (!kit::state::hurting(state) && state != kit::state::dead && kit::sprites::hp(self) > 0 &&
        !kit::fight::introRunning()()) {
        attacker.ownerFighter.addHpPercent(hpShare)();
        attacker.ownerMachine.addQi(qiGrant)();
        const double energy = kit::sprites::energy(self);
        if (energy < kit::sprites::energyMax(self) - energyGrant) kit::sprites::setEnergy(self, energy + energyGrant);
    }
    gotoAndPlay(rt::Value("loop"));
}

}  // namespace bossModeFighter
