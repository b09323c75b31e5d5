#include "VolleyShurikenClip.h"

#include "PhasingLook.h"

namespace phasingFighter {

using kit::Mark;
using L = PhasingLook;

VolleyShurikenClip::VolleyShurikenClip() {
    // A shuriken of the volley strikes once on its flight.
    during(3, 16, strikesOnce("zh31atm"));
    art.mark({.kind = Mark::Kind::Shards, .from = 2, .to = 16, .x = 0, .y = 0, .size = 26, .color = 0xC8CCD4});
    art.mark({.kind = Mark::Kind::Spark, .from = 45, .to = 47, .x = 0, .y = 0, .size = 30, .color = L::veilColor});
    art.underMark({.kind = Mark::Kind::Smoke, .from = 17, .to = 40, .x = 0, .y = 0, .size = 36, .color = L::barkColor});
}

}  // namespace phasingFighter
