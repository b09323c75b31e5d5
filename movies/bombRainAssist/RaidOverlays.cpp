/*
 * Fills both overlays with short marks set end to end, each a little further on than the last, so
 * that still pictures read as movement. The veil, its strength and the length go to the base
 * class.
 */
#include "RaidOverlays.h"

namespace bombRain {

using kit::Mark;

SquadronOverlay::SquadronOverlay() : OverlayClip({.frames = 339, .veil = 0x1A1410, .veilAlpha = 0.25}) {
    // Three bombers' shadows cross the top of the view from left to right, trailing smoke.
    for (int plane = 0; plane < 3; ++plane) {
        const int start = 2 + plane * 40;
        // Marks of four frames in steps of four leave no gap and no overlap. The planes start at
        // 2, 42 and 82, so the last mark ends at 321 and the limit of 339 is not reached yet.
        for (int f = start; f < start + 240 && f <= 339; f += 4) {
            const double px = -120 + (f - start) * 4.2;
            const double py = 70 + plane * 45;
            art.mark({.kind = Mark::Kind::Shadow, .from = f, .to = f + 3, .x = px, .y = py, .size = 90, .color = 0x0C0A08});
            art.mark({.kind = Mark::Kind::Smoke, .from = f, .to = f + 3, .x = px - 70, .y = py, .size = 40, .color = 0x3A3430});
        }
    }
}

RingingOverlay::RingingOverlay() : OverlayClip({.frames = 97, .veil = 0xF0E8D8, .veilAlpha = 0.18}) {
    // Twelve rings grow from 306 to 570; the last covers frames 90 to 97, the overlay's end.
    for (int f = 2; f <= 97; f += 8)
        art.mark({.kind = Mark::Kind::Ring, .from = f, .to = f + 7, .x = 400, .y = 300, .size = 300.0 + f * 3, .color = 0xFFF8E8});
}

}  // namespace bombRain
