/*
 * Lays out a 283-frame scene: a moving marker named "XY" and the rift's marks, all about the point
 * 400, 300. The marker has no picture here; it is an empty sprite placed anew every six frames
 * under the same name.
 */
#include "SummonScene.h"

#include <cmath>
#include <numbers>

#include "IntangibleInk.h"
#include "IntangibleLook.h"
#include "rt/Sprite.h"

namespace intangibleFighter {

using kit::Mark;

SummonScene::SummonScene() {
    // The marker's path: in from the left, round the rift's centre in a closing spiral.
    constexpr int step = 6;
    // 283 is 1 plus 47 times 6, so the last round starts on the final frame, and `std::min` keeps
    // its span from running on to 288. There the radius has shrunk from about 279 to 20 after two
    // full turns, which leaves the marker at 420, 300.
    for (int from = 1; from <= 283; from += step) {
        const double t = static_cast<double>(from) / 283;
        const double turn = t * 4 * std::numbers::pi;
        const double r = 260 * (1 - t) + 20;
        place(from, std::min(from + step - 1, 283), "XY", [] { return rt::make<rt::Sprite>(); })
            .at(400 + r * std::cos(turn), 300 + 0.6 * r * std::sin(turn));
    }
    // The pocket space's rift over the whole screen.
    art.underMark({.kind = Mark::Kind::Shadow, .from = 1, .to = 283, .x = 400, .y = 420, .size = 700, .color = Ink::ink});
    art.underMark({.kind = Mark::Kind::Aura, .from = 7, .to = 240, .x = 400, .y = 300, .size = 320, .color = IntangibleLook::veilColor});
    // Five winds, starting at 20 to 180, follow each other without a gap, the first on 20 to 59,
    // each turned 120 further than the one before.
    for (int from = 20; from < 220; from += 40)
        art.mark({.kind = Mark::Kind::Wind, .from = from, .to = from + 39, .x = 400, .y = 300, .size = 360, .angle = from * 3.0,
                  .color = IntangibleLook::warpColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 150, .to = 216, .x = 400, .y = 300, .size = 200, .color = IntangibleLook::veilColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 212, .to = 240, .x = 400, .y = 300, .size = 260, .color = IntangibleLook::warpColor});
}

}  // namespace intangibleFighter
