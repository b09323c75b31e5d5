#pragma once
// What Kelvo's two character clips share: the figure and move sketch of their form, the
// computer's range boxes, and the engine's own labels (guard, jump, hurt, knock-down and
// get-up, and optionally the intro, then win and lose) laid out from a frame past the
// clip's own moves.
#include <cstdint>

#include "CharacterClip.h"
#include "Child.h"
#include "Launch.h"
#include "MoveSketch.h"

namespace twoFormStopFighter {

class KelvoClip : public kit::CharacterClip {
public:
    KelvoClip(int totalFrames, const kit::SketchLook& look, uint32_t color);

    // Frames the engine's labels take from `from` on (with the intro or without).
    static constexpr int engineFrames(bool withIntro) { return withIntro ? 92 : 72; }

protected:
    // The engine's labels from frame `from` on, "开场" among them when `withIntro`.
    void engineLabels(int from, bool withIntro);
    // The movie's attack clip `symbol`, placed as `instance`.
    kit::Child linkedAs(std::string instance, std::string symbol) const;

    // At the fighter's own x and height.
    static const kit::Launch here;

    const kit::MoveSketch M;
};

}  // namespace twoFormStopFighter
