/*
 * Sets up the kit's time-stop clip with a default clock hold, two empty sprites under fixed names
 * and two drawn marks.
 */
#include "HeldHourClip.h"

#include "ClockHoldLook.h"
#include "rt/Sprite.h"

namespace clockHoldFighter {

using K = kit::Mark::Kind;

HeldHourClip::HeldHourClip() : TimeStopClip({.clockHold = kit::ClockHold{}}) {
    place(1, 111, "bh_MC", [] { return rt::make<rt::Sprite>(); });
    place(1, 111, "shitingz", [] { return rt::make<rt::Sprite>(); });
    // Shown for exactly the held frames, 6 to 104.
    art.mark({.kind = K::Ring, .from = 6, .to = 104, .x = 0, .y = -80, .size = 220, .color = ClockHoldLook::stillColor});
    art.mark({.kind = K::Aura, .from = 2, .to = 12, .x = 0, .y = -80, .size = 160, .color = ClockHoldLook::sandColor});
}

}  // namespace clockHoldFighter
