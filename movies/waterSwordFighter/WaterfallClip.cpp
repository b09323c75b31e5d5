/*
 * Builds the falling water column as one effect description for the base clip, with two
 * overlapping splashes and a box, and adds just two frame scripts.
 */
#include "WaterfallClip.h"

#include "WaterSwordLook.h"

namespace waterSwordFighter {

using K = kit::Mark::Kind;
using L = WaterSwordLook;

WaterfallClip::WaterfallClip()
    : EffectClip(kit::Effect{.frames = 34,
                             .boxes = {{"bs", 6, 9, {-90, -320, 200, 320}}},
                             .crossMap = true,
                             .endActOn = 22,
                             .shineOn = 5,
                             .marks = {{.kind = K::Splash, .from = 2, .to = 30, .y = -160, .size = 230, .angle = 90, .color = L::waterColor},
                                       {.kind = K::Splash, .from = 6, .to = 32, .y = -10, .size = 160, .color = L::foamColor}}}) {
    // The shake runs on the attacker's effects, not on this clip, so frame 8 has to end what frame
    // 5 starts.
    at(5, attacker.effect.startShake(5, 5));
    at(8, attacker.effect.endShake());
}

}  // namespace waterSwordFighter
