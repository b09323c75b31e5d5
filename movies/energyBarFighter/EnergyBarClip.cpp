#include "EnergyBarClip.h"

#include "EnergyLook.h"

namespace energyBarFighter {

EnergyBarClip::EnergyBarClip(bool sixty) : HudBarClip(sixty ? 67 : 35, sixty ? 66 : 34, sixty ? 67 : 35) {
    const int leave = sixty ? 66 : 34;
    art.mark({.kind = kit::Mark::Kind::Bolt, .from = 2, .to = leave - 1, .x = 0, .y = 8, .size = 10,
              .color = EnergyLook::violet, .toX = 180, .toY = 8});
    art.mark({.kind = kit::Mark::Kind::Spark, .from = 2, .to = leave - 1, .x = 180, .y = 8, .size = 16, .color = 0xFFFFFF});
}

}  // namespace energyBarFighter
