/*
 * Lays out 20 frames that loop from 5 to 10 until sent to "end" on 11, under one slash mark
 * throughout.
 */
#include "CutIn30.h"

namespace kitpieces {

CutIn30::CutIn30() : OverlayClip({.frames = 20, .loopAt = 10, .veil = 0x181020}) {
    labels({{5, "loop"}, {11, "end"}});
    art.mark({.kind = kit::Mark::Kind::Slash, .from = 1, .to = 20, .x = 400, .y = 300, .size = 300, .color = 0xE04060});
}

}  // namespace kitpieces
