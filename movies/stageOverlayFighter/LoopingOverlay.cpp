/*
 * Draws six overlays from wind and blast marks on a shared 12-frame loop; the kind given to the
 * constructor chooses both the marks and the symbol name reported. Removal is switched off, so
 * whoever adds one also has to take it away.
 */
#include "LoopingOverlay.h"

#include "StageOverlayLook.h"

namespace stageOverlayFighter {

using kit::Mark;
using L = StageOverlayLook;

std::string LoopingOverlay::className() const {
    switch (kind_) {
        case Kind::spdline: return "spdline";
        case Kind::spdline2: return "spdline2";
        case Kind::spdup: return "spdup";
        case Kind::spdup2: return "spdup2";
        case Kind::bgspeed: return "bgspeed";
        case Kind::startblow: return "startblow";
    }
    // Reached only by a value outside the enumerators.
    return "spdline";
}

LoopingOverlay::LoopingOverlay(Kind kind) : OverlayClip({.frames = 12, .loopAt = 12, .removes = false}), kind_(kind) {
    label(1, "loop");
    switch (kind) {
        case Kind::spdline:
        case Kind::spdline2: {
            const double angle = kind == Kind::spdline ? 0 : 180;
            // Starts are staggered over frames 1 to 3, and heights wrap within 460 px: i = 5 gives
            // from 3, x 670 and y 70 + 485 % 460 = 95.
            for (int i = 0; i < 6; ++i)
                art.mark({.kind = Mark::Kind::Wind, .from = 1 + i % 3, .to = 12, .x = 120.0 + i * 110, .y = 70.0 + (i * 97) % 460,
                          .size = 240, .angle = angle, .color = 0xFFFFFF});
            break;
        }
        case Kind::spdup:
        case Kind::spdup2: {
            const double angle = kind == Kind::spdup ? -90 : 90;
            for (int i = 0; i < 5; ++i)
                art.mark({.kind = Mark::Kind::Wind, .from = 1 + i % 2, .to = 12, .x = 100.0 + i * 150, .y = 300, .size = 320,
                          .angle = angle, .color = L::blueColor});
            break;
        }
        case Kind::bgspeed:
            art.mark({.kind = Mark::Kind::Wind, .from = 1, .to = 12, .x = 400, .y = 300, .size = 600, .color = L::goldColor});
            break;
        case Kind::startblow:
            art.mark({.kind = Mark::Kind::Blast, .from = 1, .to = 12, .x = 400, .y = 300, .size = 300, .color = L::goldColor});
            break;
    }
}

}  // namespace stageOverlayFighter
