/*
 * Lays two marks over a veil for the whole length of the clip.
 */
#include "CutIn.h"

namespace frameRateFighter {

CutIn::CutIn(CutInLook look, int frames, bool at60)
    : OverlayClip({.frames = at60 ? 2 * frames : frames, .removes = false, .veil = look.veil, .veilAlpha = 0.55}) {
    // Read from the clip after any doubling: 20 frames with at60 give 40.
    const int last = totalFrames();
    art.mark({.kind = look.kind, .from = 1, .to = last, .x = 400, .y = 300, .size = 260, .angle = -20, .color = look.color});
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 1, .to = last, .x = 400, .y = 300, .size = 180, .color = 0xF0E8E0});
}

}  // namespace frameRateFighter
