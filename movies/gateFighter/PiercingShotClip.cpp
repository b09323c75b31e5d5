/*
 * Describes the shot as one effect table with two endings, a miss and a burst.
 */
#include "PiercingShotClip.h"

#include "Effect.h"
#include "GateLook.h"

namespace gateFighter {

using kit::Mark;
using L = GateLook;

PiercingShotClip::PiercingShotClip() : AttackClip(72) {
    // The removal on 48 ends a shot that met nobody before it can run on into "hit" at 50. A
    // contact jumps past it, bursts on 50 to 53 and 58 to 61, and leaves on 69.
    lay(kit::Effect{.frames = 72,
                    .labels = {{50, "hit"}},
                    .boxes = {{"sbsatm", 7, 48, {-60, -160, 260, 360}}, {"sbs1atm", 50, 53, {-90, -140, 180, 140}},
                              {"sbs2atm", 58, 61, {-200, -260, 400, 320}}},
                    .crossMap = true,
                    .moves = {{7, 45, -12}},
                    .dampings = {{37, 10, 10}},
                    .hitTarget = kit::Effect::Checker{7, "sbsatm", "hit"},
                    .removals = {48, 69},
                    .marks = {{.kind = Mark::Kind::Bolt, .from = 2, .to = 48, .x = 0, .y = -30, .size = 80, .color = L::goldColor},
                              {.kind = Mark::Kind::Blast, .from = 50, .to = 68, .x = 0, .y = -70, .size = 180, .color = L::emberColor}}});
}

}  // namespace gateFighter
