/*
 * Runs the rods' timeline, which ends by itself or is cut short when the owner changes its move.
 */
#include "BlackRodClip.h"

#include "EnergyLook.h"
#include "GameSprites.h"

namespace energyBarFighter {

using kit::Mark;

BlackRodClip::BlackRodClip()
    : AttackClip(240), ownerLabels(*this, [this] {
          if (attacker.ownerFighter.selfShows({"超必杀2", "上必杀", "砍5", "聚岩天核"})()) attacker.gotoAndPlay("黑棒结束")();
      }) {
    labels({{114, "黑棒结束"}, {200, "end"}});
    at(1, ownerLabels.start(), [this] {
        if (auto own = kit::sprites::own(*this))
            kit::sprites::setAlive(own, false);
    });
    // The watch jumps to this very frame, so it must stop here; while the owner's label lasted, it
    // would keep sending the clip back.
    at(114, ownerLabels.stop());
    at(115, [this] { attacker.ownerFighter.self.put("stoned", false); });
    // Skips to frame 200, where the shards replace the rods.
    at(143, attacker.gotoAndPlay("end"));
    at(238, attacker.removeSelf());
    // Taps on frames 10, 40, 70 and 100, for two frames each.
    for (int f = 10; f <= 100; f += 30) hitBox("sh3atm", f, f + 1, {-40, -150, 80, 160});
    // The feet close in to 40% of the spread: the rod at -50 lands at -20.
    for (double dx : {-50.0, 0.0, 50.0})
        art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 199, .x = dx, .y = -200, .size = 8, .color = 0x1A1020,
                  .toX = dx * 0.4, .toY = 0});
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 113, .x = 0, .y = -70, .size = 70, .color = EnergyLook::violet});
    art.mark({.kind = Mark::Kind::Shards, .from = 200, .to = 236, .x = 0, .y = -60, .size = 80, .color = 0x1A1020});
}

}  // namespace energyBarFighter
