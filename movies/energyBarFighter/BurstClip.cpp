/*
 * Draws a burst whose two marks scale with one size, the front one at 80% of the aura.
 */
#include "BurstClip.h"

#include "EnergyLook.h"

namespace energyBarFighter {

BurstClip::BurstClip(kit::Mark::Kind kind, double size, std::string hitBox) : AttackClip(24) {
    art.underMark({.kind = kit::Mark::Kind::Aura, .from = 2, .to = 20, .x = 40, .y = -60, .size = size, .color = EnergyLook::violet});
    art.mark({.kind = kind, .from = 2, .to = 16, .x = 40, .y = -60, .size = size * 0.8, .color = EnergyLook::stone});
    // An empty name leaves the burst as mere art. The parameter hides the method, hence this->.
    if (!hitBox.empty()) this->hitBox(hitBox, 4, 6, {-40, -140, 200, 150});
}

}  // namespace energyBarFighter
