/*
 * Configures the kit's time stop with this fighter's frame numbers and adds its two named children
 * and its art.
 */
#include "StoppedClockClip.h"

#include "ClockStopLook.h"
#include "rt/Sprite.h"

namespace clockStopFighter {

using K = kit::Mark::Kind;

// The frames follow one another in order. The sum is deducted on 58, after the release on 56 but
// before the removal on 62, because a clip that had already left could not deduct it.
StoppedClockClip::StoppedClockClip()
    : TimeStopClip({.clockHold = kit::ClockHold{.freeze = 6,
                                                .tint = 8,
                                                .hittable = 15,
                                                .unpin = 51,
                                                .resume = 54,
                                                .release = 56,
                                                .deduct = 58,
                                                .rearm = 60,
                                                .removeOn = 62,
                                                .locked = kit::Slot::zhao1,
                                                .freezeShake = std::nullopt}}) {
    place(1, 63, "bh_MC", [] { return rt::make<rt::Sprite>(); });
    place(1, 63, "shitingz", [] { return rt::make<rt::Sprite>(); });
    // The ring spans the hold itself, from the freeze on 6 to the release on 56.
    art.mark({.kind = K::Ring, .from = 6, .to = 56, .x = 0, .y = -90, .size = 240, .color = ClockStopLook::brassColor});
    art.mark({.kind = K::Aura, .from = 2, .to = 12, .x = 0, .y = -90, .size = 170, .color = ClockStopLook::stillColor});
}

}  // namespace clockStopFighter
