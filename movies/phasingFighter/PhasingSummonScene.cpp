#include "PhasingSummonScene.h"

#include <algorithm>
#include <cmath>

#include "PhasingLook.h"
#include "rt/Sprite.h"

namespace phasingFighter {

using kit::Mark;
using L = PhasingLook;

PhasingSummonScene::PhasingSummonScene() {
    // Ten plain children first, so the copy goes in above them.
    for (int i = 0; i < 10; ++i) place(1, FRAMES, "layer" + std::to_string(i), [] { return rt::make<rt::Sprite>(); });
    // The marker's path: thrown up from the right, falling in a narrowing arc into the rift.
    constexpr int step = 5;
    for (int from = 1; from <= FRAMES; from += step) {
        const double t = static_cast<double>(from) / FRAMES;
        place(from, std::min(from + step - 1, FRAMES), "XY", [] { return rt::make<rt::Sprite>(); })
            .at(640 - 260 * t, 120 + 300 * t - 140 * std::sin(t * 3.14159));
    }
    art.underMark({.kind = Mark::Kind::Shadow, .from = 1, .to = FRAMES, .x = 400, .y = 460, .size = 760, .color = 0x140C1C});
    art.underMark({.kind = Mark::Kind::Aura, .from = 7, .to = 250, .x = 400, .y = 420, .size = 340, .color = L::veilColor});
    for (int from = 30; from < 220; from += 30)
        art.mark({.kind = Mark::Kind::Petals, .from = from, .to = from + 29, .x = 400, .y = 380, .size = 300, .color = L::leafColor});
    art.mark({.kind = Mark::Kind::Rock, .from = 60, .to = 220, .x = 400, .y = 500, .size = 360, .color = L::barkColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 212, .to = 240, .x = 400, .y = 420, .size = 280, .color = L::veilColor});
}

}  // namespace phasingFighter
