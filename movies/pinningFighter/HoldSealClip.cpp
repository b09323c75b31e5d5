/*
 * Re-pins the owner's target through one watch until pinEnd, the constant that also times the seal
 * art and the clip's removal.
 */
#include "HoldSealClip.h"

#include "PinningLook.h"
#include "TargetPin.h"

namespace pinningFighter {

using K = kit::Mark::Kind;
using L = PinningLook;

HoldSealClip::HoldSealClip() : AttackClip(pinEnd + 2), pin(*this, [this] { kit::pinTarget(*this, attacker.ownerFighter, 23)(); }) {
    at(1, pin.start());
    at(pinEnd, pin.stop(), attacker.removeSelf());
    // The seal at the opponent's feet, its sparks rising around the held body.
    art.mark({.kind = K::Ring, .from = 2, .to = pinEnd, .y = 23, .size = 120, .color = L::sealColor});
    art.mark({.kind = K::Aura, .from = 2, .to = pinEnd, .y = -40, .size = 70, .color = L::sealColor});
    // Bolts start on 2, 14, 26 and so on up to 110; the last ends on 115, before the pin does.
    for (int from = 2; from < pinEnd; from += 12)
        art.mark({.kind = K::Bolt, .from = from, .to = from + 5, .x = -30, .y = 20, .size = 20, .color = L::sparkColor, .toX = 20, .toY = -110});
}

}  // namespace pinningFighter
