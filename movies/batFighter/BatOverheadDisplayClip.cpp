#include "BatOverheadDisplayClip.h"

#include "BatCompanionLook.h"
#include "GameSprites.h"

namespace batFighter {

using kit::Mark;

BatOverheadDisplayClip::BatOverheadDisplayClip() : AttackClip(46) {
    labels({{41, "消失"}});
    at(1, [this] { overOwner(true); }, attacker.setCrossMap(true));
    during(9, 39, [this] { overOwner(false); });
    at(40, attacker.removeSelf());
    at(44, attacker.removeSelf());
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 40, .x = 0, .y = 0, .size = 60, .color = BatCompanionLook::violet});
    art.mark({.kind = Mark::Kind::Ring, .from = 6, .to = 38, .x = 0, .y = 0, .size = 90, .color = BatCompanionLook::blood});
    art.mark({.kind = Mark::Kind::Smoke, .from = 41, .to = 44, .x = 0, .y = 0, .size = 70, .color = BatCompanionLook::violet});
}

void BatOverheadDisplayClip::overOwner(bool firstFrame) {
    auto me = kit::sprites::asAttackSprite(kit::sprites::own(*this));
    if (!me) return;
    if (firstFrame) {
        kit::sprites::setAlive(me, false);
        me->direct(1);
    }
    if (auto owner = kit::sprites::ownerOf(me)) {
        me->x(owner->x());
        me->y(owner->y() - 60);
    }
}

}  // namespace batFighter
