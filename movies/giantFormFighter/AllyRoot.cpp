#include "AllyRoot.h"

#include "AllyClip.h"

namespace giantFormFighter {

AllyRoot::AllyRoot(bool first) : FighterRoot(2) {
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    kit::Form form = first ? kit::Form{.attacks = {{"zh1", 30, 3, 0, -3, 400, 0, false}, {"zh12", 40, 3, 20, 0, 0, 1, false}},
                                       .stats = {.speed = 6, .jumpPower = 14, .heavy = 6, .defenseType = 1}}
                           : kit::Form{.attacks = {{"k1", 30, 3, 4, 6, 0, 1, false}},
                                       .stats = {.speed = 6, .jumpPower = 14, .heavy = 6, .defenseType = 1, .hp = 100}};
    // No clip while dormant (no fighter controller): nothing of the ally runs before the summon.
    FighterRoot::form(2, std::move(form), [this, first]() -> rt::DisplayObjectPtr {
        return fighter.ref().resolve() ? std::make_shared<AllyClip>(first) : nullptr;
    });
}

}  // namespace giantFormFighter
