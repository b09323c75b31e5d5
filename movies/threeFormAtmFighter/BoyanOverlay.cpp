/*
 * Makes the screen picture for the intro or for the warning lamps, as marks that run on fixed
 * frames over a dark veil. The clip's length and the end of its longest marks both come from
 * `lastFrame`, so those marks last as long as the clip. `make` wraps the choice of picture for a
 * screen call.
 */
#include "BoyanOverlay.h"

#include <algorithm>

#include "BoyanLook.h"

namespace threeFormAtmFighter {

using kit::Mark;
using K = Mark::Kind;
using L = BoyanLook;

namespace {

kit::Overlay options(BoyanOverlay::Picture picture) {
    const bool intro = picture == BoyanOverlay::Picture::Intro;
    return {.frames = BoyanOverlay::lastFrame(picture), .removes = true, .veil = intro ? 0x10100C : 0x080818,
            .veilAlpha = intro ? 0.35 : 0.5};
}

}  // namespace

BoyanOverlay::BoyanOverlay(Picture picture) : OverlayClip(options(picture)) {
    const int last = lastFrame(picture);
    // The sweeps run on frames 1 to 18, 21 to 38 and 41 to 58, aimed at (740, 420), (620, 360) and
    // (500, 300).
    if (picture == Picture::Intro) {
        // The beam crosses the screen in three sweeps, the lamp itself glowing at the left.
        for (int i = 0; i < 3; ++i)
            art.mark({.kind = K::Bolt, .from = 1 + i * 20, .to = 18 + i * 20, .x = 60, .y = 120, .size = 40,
                      .color = L::amberColor, .toX = 740.0 - i * 120, .toY = 420.0 - i * 60});
        art.mark({.kind = K::Orb, .from = 1, .to = last, .x = 60, .y = 120, .size = 46, .color = L::amberColor});
        art.mark({.kind = K::Smoke, .from = 10, .to = last, .x = 400, .y = 520, .size = 160, .color = 0x60584C});
        return;
    }
    // The lamps take turns every eight frames; the siren ring swells in the middle.
    for (int f = 1; f < last; f += 16) {
        // One round takes 16 frames: red on 1 to 8, blue on 9 to 16, red again from 17. The `min`
        // below keeps the last blue mark from running past the clip's end.
        art.mark({.kind = K::Orb, .from = f, .to = f + 7, .x = 70, .y = 90, .size = 70, .color = L::lampColor});
        art.mark({.kind = K::Orb, .from = f + 8, .to = std::min(f + 15, last), .x = 730, .y = 90, .size = 70, .color = 0x2040FF});
    }
    art.mark({.kind = K::Ring, .from = 20, .to = last, .x = 400, .y = 300, .size = 420, .color = L::lampColor});
    art.mark({.kind = K::Spark, .from = 40, .to = last, .x = 400, .y = 300, .size = 120, .color = 0xFFF0E0});
}

kit::Make BoyanOverlay::make(Picture picture) {
    // `picture` is held by value, as the function can run after `make` has returned, and each call
    // gives a new overlay.
    return [picture] { return rt::DisplayObjectPtr(std::make_shared<BoyanOverlay>(picture)); };
}

}  // namespace threeFormAtmFighter
