#include "RageFlameClip.h"

#include "BossLook.h"

namespace bossModeFighter {

using kit::Mark;
using L = BossLook;

RageFlameClip::RageFlameClip() : DrawnClip(100) {
    at(1, [this] { stop(); });
    // Ten steps of the flame, each taller than the last.
    for (int band = 0; band < 10; ++band) {
        const int from = band == 0 ? 2 : band * 10 + 1;
        art.mark({.kind = Mark::Kind::Flame, .from = from, .to = band * 10 + 10, .x = 0, .y = 0, .size = 24.0 + band * 9,
                  .angle = -90, .color = band < 5 ? L::flameColor : L::violetColor});
    }
}

}  // namespace bossModeFighter
