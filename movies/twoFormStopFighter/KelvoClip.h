#pragma once
// What Kelvo's two character clips share: the figure and move sketch of their form, the
// computer's range boxes, and the engine's guard, jump, hurt, knock-down and get-up labels
// laid out from a frame past the clip's own moves (the intro, win and lose are moves of
// each clip's own table).
#include <cstdint>

#include "CharacterClip.h"
#include "Child.h"
#include "Launch.h"
#include "MoveSketch.h"

namespace twoFormStopFighter {

class KelvoClip : public kit::CharacterClip {
public:
    KelvoClip(int totalFrames, const kit::SketchLook& look, uint32_t color);

protected:
    // The movie's attack clip `symbol`, placed as `instance`.
    kit::Child linkedAs(std::string instance, std::string symbol) const;

    // At the fighter's own x and height.
    static const kit::Launch here;

    const kit::MoveSketch M;
};

}  // namespace twoFormStopFighter
