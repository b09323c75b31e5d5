/*
 * Draws drifting smoke over nearly all of its 300 frames and times its sparks and hit boxes to the
 * same frames, using attack ids registered by PoisonFollowRoot.
 */
#include "VenomCloudClip.h"

namespace poisonFollow {

using kit::Mark;

VenomCloudClip::VenomCloudClip() : DrawnClip(300) {
    for (int f = 2; f < 296; f += 6)
        art.mark({.kind = Mark::Kind::Smoke, .from = f, .to = f + 6, .x = (f % 12 ? -8.0 : 8.0), .y = -70, .size = 70, .color = 0x78B040});
    art.mark({.kind = Mark::Kind::Splash, .from = 8, .to = 14, .x = 0, .y = -70, .size = 60, .color = 0xA0E050});
    for (int f = 30; f < 296; f += 20)
        art.mark({.kind = Mark::Kind::Spark, .from = f, .to = f + 4, .x = 0, .y = -80, .size = 40, .color = 0xC8F060});
    hitBox("atm3", 10, 12, {-40, -120, 80, 120});
    // Fourteen one-frame stings, on 30, 50 and so on to 290, each together with a spark.
    for (int f = 30; f < 296; f += 20) hitBox("atm2", f, f, {-40, -120, 80, 120});
}

}  // namespace poisonFollow
