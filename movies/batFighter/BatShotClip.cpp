#include "BatShotClip.h"

#include "BatCompanionLook.h"
#include "BatHitStops.h"

namespace batFighter {

using kit::Mark;

BatShotClip::BatShotClip() : AttackClip(20) {
    at(1, attacker.setCrossMap(true), hitStops::reset());
    at(2, hitStops::set(3, 200));
    at(5, hitStops::set(3, 400));
    at(15, attacker.endAct());
    art.mark({.kind = Mark::Kind::Orb, .from = 2, .to = 12, .x = 20, .y = -60, .size = 36, .color = BatCompanionLook::glow,
              .toX = 160, .toY = -90});
    art.mark({.kind = Mark::Kind::Spark, .from = 3, .to = 14, .x = 90, .y = -75, .size = 50, .color = BatCompanionLook::glow});
    hitBox("qyzh2atm", 2, 4, {20, -110, 150, 80});
}

}  // namespace batFighter
