#include "TuongClip.h"

#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "interfaces/BaseGameSprite.h"

namespace frameRateFighter {

TuongClip::TuongClip() : AttackClip(24) {
    at(1, attacker.effect.startShake(5.2, 3), attacker.moveToTarget(0, 0));
    at(3, [this] {
        auto owner = std::dynamic_pointer_cast<qarn::FighterCtrler>(attacker.ownerFighter.ref().resolve());
        if (!owner || !owner->hitModel) return;
        auto target = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve());
        if (auto hit = owner->hitModel->getHitVO("daplai"); hit && target) target->beHit(hit);
    });
    at(6, attacker.effect.endShake());
    art.mark({.kind = kit::Mark::Kind::Crack, .from = 2, .to = 24, .x = 0, .y = -70, .size = 120, .color = 0xE8D8D0});
    art.mark({.kind = kit::Mark::Kind::Shards, .from = 3, .to = 14, .x = 0, .y = -70, .size = 90, .color = 0xB0203A});
}

}  // namespace frameRateFighter
