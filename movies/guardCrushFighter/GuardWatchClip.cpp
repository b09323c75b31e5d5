#include "GuardWatchClip.h"

namespace guardCrushFighter {

GuardWatchClip::GuardWatchClip() : AttackClip(10) {
    const kit::Step lower = kit::seq(watching.set(false), crushable.set(false));
    at(1, watching.set(true), crushable.set(true));
    during(2, 7, kit::unless(attacker.ownerFighter.targetShows({"防御", "被打"}), kit::seq(lower, attacker.removeSelf())));
    at(8, lower);
}

}  // namespace guardCrushFighter
