#include "TravellingBlastClip.h"

#include "EnglishLook.h"

namespace englishLabelFighter {

using K = kit::Mark::Kind;
using L = EnglishLook;

TravellingBlastClip::TravellingBlastClip() : AttackClip(190) {
    labels({{HIT_FRAME, "hit"}});
    at(3, attacker.move(8, 0), attacker.setHitTarget("zh30atm", "hit"));
    at(25, attacker.removeSelf());
    at(28, attacker.damping(15, 0), attacker.effect.shake(2, 2));
    at({30, 32, 34}, attacker.effect.shake(2, 2));
    at(185, attacker.removeSelf());
    // Never reached: the clip has left on frame 185.
    at(188, attacker.endAct());

    hitBox("kyatm", 3, 13, {-40, -110, 80, 70});
    // The blast swells as it flies: its late box reaches further than the early one.
    hitBox("ky2atm", 14, 25, {-40, -110, 140, 70});
    // The contact box stands on the first two frames of "hit" too, so the pull strikes the
    // opponent it has met (the jump would take the box away before the hit is taken); the
    // test turns the clip back to "hit" while they touch, until its flight carries it past.
    // "hit" follows frame 25, where a flight that met nobody leaves the fight.
    static_assert(HIT_FRAME == 26);
    hitBox("zh30atm", 3, HIT_FRAME + 1, {-30, -100, 60, 60});
    hitBox("zh120atm", 28, 31, {-90, -160, 180, 160});
    art.mark({.kind = K::Orb, .from = 2, .to = 25, .x = 0, .y = -70, .size = 60, .color = L::shadowColor});
    art.mark({.kind = K::Wind, .from = 3, .to = 25, .x = -30, .y = -70, .size = 70, .color = L::bladeColor});
    art.mark({.kind = K::Blast, .from = HIT_FRAME, .to = 60, .x = 0, .y = -80, .size = 170, .color = L::shadowColor});
    art.mark({.kind = K::Petals, .from = 34, .to = 184, .x = 0, .y = -60, .size = 140, .color = L::petalColor});
}

}  // namespace englishLabelFighter
