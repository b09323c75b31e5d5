/*
 * Lays out 40 frames with "end" on 21, just past the loop point at 20, so a jump there leaves the
 * loop.
 */
#include "CutIn60.h"

namespace kitpieces {

CutIn60::CutIn60() : OverlayClip({.frames = 40, .loopAt = 20, .veil = 0x181020}) {
    labels({{10, "loop"}, {21, "end"}});
    art.mark({.kind = kit::Mark::Kind::Slash, .from = 1, .to = 40, .x = 400, .y = 300, .size = 300, .color = 0xE04060});
}

}  // namespace kitpieces
