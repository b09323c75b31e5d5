/*
 * Adds a direct loss of HP, qi and timed freezes to a wall clip.
 */
#include "WallStrikeClip.h"

#include "EnergyLook.h"
#include "HitFreezes.h"
#include "interfaces/BaseGameSprite.h"

namespace energyBarFighter {

WallStrikeClip::WallStrikeClip() : WallClip({.hitBox = "wallatm", .hitFrames = std::pair{5, 8}, .color = EnergyLook::violet}) {
    at(1, [this] {
        // The cast gives null when the target is gone or of another type; no HP is taken then.
        auto target = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve());
        if (target) target->hp -= 30;
    }, attacker.ownerMachine.addQi(20));
    at(5, kit::hitFreezes({{3, 200}}));
    at(8, kit::hitFreezes({{3, 400}}));
}

}  // namespace energyBarFighter
