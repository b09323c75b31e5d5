/*
 * Draws the cage procedurally on a 64-frame timeline of 42 rattling frames, then flash, shards and
 * smoke, and removes itself at frame 62.
 */
#include "CageClip.h"

namespace tigerSummon {

using kit::Mark;

CageClip::CageClip() : DrawnClip(64) {
    at(62, [this] {
        stop();
        if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
    });
    // A lacquered crate of bars that shakes harder and harder, then bursts.
    for (int f = 2; f <= 43; ++f) {
        // Odd frames lean right and even ones left, a tenth of a unit wider each time: frame 3
        // gives 0.1, frame 42 gives -4.0, frame 43 gives 4.1.
        const double shake = (f % 2 ? 1 : -1) * (f - 2) / 10.0;
        art.mark({.kind = Mark::Kind::Rock, .from = f, .to = f, .x = shake, .y = -30, .size = 56, .color = 0x7A2418});
        art.mark({.kind = Mark::Kind::Crack, .from = f, .to = f, .x = shake, .y = -30, .size = 40, .color = 0xE0B040});
    }
    art.mark({.kind = Mark::Kind::Blast, .from = 44, .to = 54, .x = 0, .y = -30, .size = 120, .color = 0x60A0FF});
    art.mark({.kind = Mark::Kind::Shards, .from = 44, .to = 58, .x = 0, .y = -30, .size = 100, .color = 0x7A2418});
    art.mark({.kind = Mark::Kind::Smoke, .from = 48, .to = 61, .x = 0, .y = -40, .size = 90, .color = 0xD0C0B0});
}

}  // namespace tigerSummon
