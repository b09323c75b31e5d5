/*
 * Draws the two front decorations. The banner is redrawn over a 30-frame loop and placed 30 px
 * down, while the branch is a single frame drawn directly in stage coordinates, measured from the
 * right edge.
 */
#include "TempleEaves.h"

#include <cmath>
#include <memory>

#include "Scenery.h"
#include "TempleLayout.h"

namespace temple {

namespace {

using namespace kit::scenery;

// A long red banner hanging from a pole at the left end, its tail stirring.
std::shared_ptr<kit::PropClip> banner() {
    return std::make_shared<kit::PropClip>(30, [](rt::Graphics& g, int f) {
        // One whole sine period per loop, so the last frame leads smoothly into the first.
        const double stir = 8 * std::sin(f * 6.2832 / 30);
        block(g, -40, -10, 190, 10, 0x3A2418, 2);
        g.lineStyle(2, kOutline);
        g.beginFill(kPillar);
        g.moveTo(20, 0);
        g.lineTo(110, 0);
        // The top edge is fixed and the sway grows downward: with a stir of 8 the tail moves 8 px,
        // the band 3.2 and the emblem 2.4.
        g.curveTo(112 + stir * 0.5, 140, 110 + stir, 260);
        g.lineTo(65 + stir, 236);
        g.lineTo(20 + stir, 260);
        g.curveTo(18 + stir * 0.5, 140, 20, 0);
        g.endFill();
        g.lineStyle();
        ellipse(g, 65 + stir * 0.3, 80, 28, 28, kGold, 2);
        ellipse(g, 65 + stir * 0.3, 80, 14, 14, kPillar, 0);
        block(g, 28 + stir * 0.4, 130, 74, 6, kGold, 0);
    });
}

// A branch of blossom in at the right end of the stage.
std::shared_ptr<kit::PropClip> blossomBranch() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        g.lineStyle(9, 0x4A2E24);
        g.moveTo(kWidth + 40, -10);
        g.curveTo(kWidth - 100, 20, kWidth - 230, 70);
        g.lineStyle();
        Scatter rng(0xB4A7u);
        for (int i = 0; i < 12; ++i) {
            // Follows the branch from its root to its tip: t = 0.5 gives x = `kWidth` - 100 and y
            // = 14.5, before the random shift of up to 18 px.
            const double t = rng.next(), x = kWidth + 30 - 260 * t, y = -4 + 74 * t * t + rng.between(-18, 18);
            ellipse(g, x, y, rng.between(16, 26), rng.between(12, 20), i % 3 ? kBlossom : kBlossomDeep, 1.5);
        }
    });
}

}  // namespace

TempleEaves::TempleEaves() : MovieClip(1) {
    place(1, 1, "banner", [] { return banner(); }).at(0, 30);
    place(1, 1, "blossom", [] { return blossomBranch(); });
}

}  // namespace temple
