#include "GuardWatchClip.h"

namespace guardCrushFighter {

GuardWatchClip::GuardWatchClip() : AttackClip(10) {
    // The flags are the owner's: a watch never handed to the fight writes none.
    const kit::Step lower = kit::when(inFight(), watching.set(false), crushable.set(false));
    at(1, kit::when(inFight(), watching.set(true), crushable.set(true)));
    during(2, 7, kit::unless(attacker.ownerFighter.targetActionShows({"防御", "被打"}), kit::seq(lower, attacker.removeSelf())));
    at(8, lower);
}

}  // namespace guardCrushFighter
