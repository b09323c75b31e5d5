/*
 * Plays one of two light effects, chosen at random on its first frame, then removes itself.
 */
#include "BloodBurst.h"

#include "BloodDrainLook.h"
#include "rt/Random.h"

namespace bloodDrainFighter {

BloodBurst::BloodBurst() : AttackClip(totalFrames) {
    labels({{13, "B"}});
    at(1, kit::when([] { return rt::random() > 0.5; }, attacker.gotoAndPlay("B")));
    // Without the removal at 12 the first form would run on into "B" at 13.
    at({12, 29}, attacker.removeSelf());
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 12, .x = 0, .y = -80, .size = 140, .color = BloodDrainLook::callShine});
    art.mark({.kind = kit::Mark::Kind::Petals, .from = 13, .to = 29, .x = 0, .y = -80, .size = 160, .color = BloodDrainLook::crimsonColor});
}

}  // namespace bloodDrainFighter
