/*
 * Keeps the owner's `flameHit` raised until frame 121 and draws fire meanwhile.
 */
#include "BurnClip.h"

#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

BurnClip::BurnClip() : OwnedClip(124) {
    at({1, 2}, setOwnerField("flameHit", true));
    at(121, setOwnerField("flameHit", false));
    // Six flames of 20 frames follow without a gap: 2 to 21, then on to 102 to 121.
    for (int from = 2; from < 121; from += 20)
        art.mark({.kind = Mark::Kind::Flame, .from = from, .to = from + 19, .x = 0, .y = -50, .size = 70, .color = IntangibleLook::fireColor});
}

}  // namespace intangibleFighter
