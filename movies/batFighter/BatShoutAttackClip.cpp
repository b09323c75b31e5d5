#include "BatShoutAttackClip.h"

#include "BatCompanionLook.h"
#include "BatLaunch.h"
#include "BatTargetBlastClip.h"
#include "GameSprites.h"
#include "interfaces/BaseGameSprite.h"

namespace batFighter {

using kit::Mark;

BatShoutAttackClip::BatShoutAttackClip() : AttackClip(36) {
    at(1, [this] {
        if (auto me = std::dynamic_pointer_cast<qarn::BaseGameSprite>(kit::sprites::own(*this))) me->isAlive = false;
    }, attacker.setCrossMap(true), attacker.effect.startShake(2, 2));
    names("bz");
    place<BatTargetBlastClip>(30, 30, "bz");
    at(30, attacker.effect.endShake(), [this] { launchFrom(*this, attacker, "bz"); });
    at(34, attacker.removeSelf());
    for (int i = 0; i < 3; ++i)
        art.mark({.kind = Mark::Kind::Ring, .from = 2 + 8 * i, .to = 14 + 8 * i, .x = 40, .y = -70, .size = 80.0 + 40 * i,
                  .color = BatCompanionLook::blood});
    art.mark({.kind = Mark::Kind::Wind, .from = 4, .to = 30, .x = 60, .y = -70, .size = 120, .color = BatCompanionLook::violet});
    hitBox("c_bs1atm", 6, 28, {0, -140, 220, 140});
}

}  // namespace batFighter
