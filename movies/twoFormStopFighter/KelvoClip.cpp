/*
 * Hands the form's figure to the base clip and keeps the whole look in M, from which the derived
 * clips draw their moves.
 */
#include "KelvoClip.h"

#include "LinkedMovie.h"

namespace twoFormStopFighter {

const kit::Launch KelvoClip::here{.x = kit::offset(0), .y = kit::offset(0), .gravity = false};

KelvoClip::KelvoClip(int totalFrames, const kit::SketchLook& look, uint32_t color)
    : CharacterClip(totalFrames, look.figure), M(look, color) {
    rangeBoxes({{"kanmian", {0, -120, 130, 120}}, {"tkanmian", {0, -60, 140, 200}}, {"kj1mian", {0, -120, 120, 120}},
                {"zh1mian", {0, -120, 140, 120}}, {"bsmian", {0, -130, 240, 130}}, {"cbsmian", {0, -130, 200, 130}}});
}

kit::Child KelvoClip::linkedAs(std::string instance, std::string symbol) const {
    // The factory keeps its own copy of the symbol but only a pointer to this clip, so it must not
    // be called after the clip is gone.
    return {std::move(instance), [this, symbol = std::move(symbol)](int) { return kit::makeLinked(*this, symbol); }};
}

}  // namespace twoFormStopFighter
