/*
 * Pins the opponent to the clip until the fighter shows one of four labels or the timeline runs
 * out.
 */
#include "FixedPointClip.h"

#include "EnergyLook.h"
#include "TargetPin.h"

namespace energyBarFighter {

FixedPointClip::FixedPointClip()
    : AttackClip(113),
      pin(*this, [this] { kit::pinTarget(*this, attacker.ownerFighter, 5)(); }),
      ownerLabels(*this, [this] {
          if (attacker.ownerFighter.selfShows({"超必杀2", "上必杀", "砍4", "聚岩天核"})()) attacker.gotoAndPlay("黑棒结束")();
      }) {
    labels({{111, "黑棒结束"}});
    at(1, registerSelf());
    at(7, pin.start());
    at(8, ownerLabels.start());
    // Both the jump to "黑棒结束" and plain playing arrive here, so neither watch outlives the pin.
    at(111, pin.stop(), ownerLabels.stop());
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 7, .to = 110, .x = 0, .y = 0, .size = 60, .color = EnergyLook::violet});
}

}  // namespace energyBarFighter
