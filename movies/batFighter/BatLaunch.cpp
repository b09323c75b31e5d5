/*
 * Finds the child, the launching sprite, its fighter and the fighter's "mc" clip first, then lends
 * the launcher's place and facing to the fighter for the registration call. Each early return
 * comes before the first setter, so a failed lookup moves nothing.
 */
#include "BatLaunch.h"

#include "GameSprites.h"

namespace batFighter {

void launchFrom(rt::MovieClip& launcher, const kit::AttackerCalls& attacker, const std::string& childName,
                const kit::Launch& launch) {
    auto child = launcher.getChildByName(childName);
    if (!child) return;
    auto me = kit::sprites::asAttackSprite(kit::sprites::own(launcher));
    if (!me || !attacker.ref().resolve()) return;
    auto owner = kit::sprites::asFighter(kit::sprites::ownerOf(me));
    if (!owner || !attacker.ownerFighter.ref().resolve() || !attacker.ownerMachine.ref().resolve()) return;
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(attacker.ownerFighter.self.resolve());
    auto clip = root ? root->child<rt::DisplayObjectContainer>("mc") : nullptr;
    if (!clip) return;
    const int direct = owner->direct();
    const double x = owner->x(), y = owner->y();
    owner->direct(me->direct());
    owner->x(me->x());
    owner->y(me->y());
    const auto giveBack = [&] {
        owner->direct(direct);
        owner->x(x);
        owner->y(y);
    };
    clip->addChild(child);
    try {
        attacker.ownerMachine.addAttacker(childName, launch)();
    } catch (...) {
        // Restores before rethrowing, so a throw from the registration cannot leave the fighter
        // standing at the launcher's spot.
        giveBack();
        throw;
    }
    giveBack();
}

}  // namespace batFighter
