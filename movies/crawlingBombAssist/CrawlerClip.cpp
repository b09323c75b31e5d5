/*
 * Moves the bomb until frame 220, stops it there and bursts it four frames later, with drawing and
 * hit boxes timed to the same steps.
 */
#include "CrawlerClip.h"

namespace crawlingBomb {

using kit::Mark;

CrawlerClip::CrawlerClip() : AttackClip(236) {
    at(1, attacker.move(8, 0));
    at(220, attacker.move(0, 0));

    // A brass shell on little legs, its fuse spitting; it swells and bursts once it stops.
    for (int f = 2; f < 220; f += 4) {
        art.mark({.kind = Mark::Kind::Orb, .from = f, .to = f + 4, .x = 0, .y = -18, .size = 18, .color = 0xB08830});
        art.mark({.kind = Mark::Kind::Spark, .from = f, .to = f + 2, .x = -6, .y = -40, .size = 12, .color = 0xFFD040});
        art.underMark({.kind = Mark::Kind::Smoke, .from = f + 2, .to = f + 4, .x = -16, .y = -4, .size = 12, .color = 0x807060});
    }
    art.mark({.kind = Mark::Kind::Orb, .from = 220, .to = 224, .x = 0, .y = -22, .size = 26, .color = 0xFF6020});
    art.mark({.kind = Mark::Kind::Blast, .from = 224, .to = 234, .x = 0, .y = -40, .size = 130, .color = 0xFF7018});
    art.mark({.kind = Mark::Kind::Smoke, .from = 228, .to = 235, .x = 0, .y = -70, .size = 90, .color = 0x504840});
    art.underMark({.kind = Mark::Kind::Crack, .from = 224, .to = 235, .x = 0, .y = 0, .size = 120, .color = 0x5A4030});

    // The pushing box closes at 219, just before the stop, and the burst opens at 224 together
    // with the Blast mark. At 8 px a frame the crawl covers about 219 * 8 = 1752 px.
    hitBox("movemc", 2, 219, {-20, -36, 40, 36});
    hitBox("boom", 224, 228, {-90, -140, 180, 140});
}

}  // namespace crawlingBomb
