/*
 * Draws the ultimate's two backdrops and two planets, mirrored about x = 400 for the fighter's
 * side. One number per kind serves both as the clip's length and as the last frame of its marks,
 * so the drawing lasts until the clip removes itself.
 */
#include "StageBackdrop.h"

#include "StageOverlayLook.h"

namespace stageOverlayFighter {

using kit::Mark;
using L = StageOverlayLook;

int StageBackdrop::lastFrame(Kind kind) {
    switch (kind) {
        case Kind::GG:
        case Kind::GG2: return 42;
        case Kind::BPLANET: return 63;
        case Kind::BPLANET2: return 62;
    }
    return 42;
}

std::string StageBackdrop::className() const {
    switch (kind_) {
        case Kind::GG: return "GG";
        case Kind::GG2: return "GG2";
        case Kind::BPLANET: return "BPLANET";
        case Kind::BPLANET2: return "BPLANET2";
    }
    return "GG";
}

// The base is built before kind_ is set, so its options read the parameter, and lastFrame is
// static.
StageBackdrop::StageBackdrop(Kind kind)
    : OverlayClip({.frames = lastFrame(kind), .removes = true,
                   .veil = kind == Kind::GG || kind == Kind::GG2 ? std::optional<uint32_t>(L::spaceColor) : std::nullopt,
                   .veilAlpha = 1}),
      kind_(kind) {
    const int last = lastFrame(kind);
    // The second of each pair is drawn for a fighter on the right: its streams run the other way.
    const bool right = kind == Kind::GG2 || kind == Kind::BPLANET2;
    const double side = right ? -1 : 1;
    if (kind == Kind::GG || kind == Kind::GG2) {
        // Unmirrored, x runs from 70 (i = 0) to 700 (i = 7); with side -1 it runs from 730 down to
        // 100.
        for (int i = 0; i < 8; ++i)
            art.mark({.kind = Mark::Kind::Spark, .from = 1 + i % 4, .to = last, .x = 400 + side * (i * 90 - 330), .y = 60.0 + (i * 131) % 480,
                      .size = 18, .color = i % 2 ? L::goldColor : 0xFFFFFF});
        art.mark({.kind = Mark::Kind::Wind, .from = 1, .to = last, .x = 400, .y = 300, .size = 500, .angle = right ? 180 : 0,
                  .color = L::blueColor});
        return;
    }
    art.mark({.kind = Mark::Kind::Orb, .from = 1, .to = last, .x = 400 + side * 220, .y = 260, .size = 260, .color = 0x6A3AA8});
    art.mark({.kind = Mark::Kind::Ring, .from = 1, .to = last, .x = 400 + side * 220, .y = 260, .size = 340, .color = L::goldColor});
}

}  // namespace stageOverlayFighter
