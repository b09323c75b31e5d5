#pragma once
// An effect clip the art places on a frame of the character clip that hands itself to the
// fight on its frame 1 (gravity off, where it stands in the clip), then, on the same
// frame, is let across the stage's bounds or kept inside them and moved behind every
// sprite, as its options say: `air_cbs_effect_35` (behind), `effect_dash_yuanjian_8`
// (nothing more) and `坑复制_22` (across the bounds, behind). None of them hits.
#include <optional>
#include <vector>

#include "AttackClip.h"
#include "Mark.h"

namespace guardCrushFighter {

struct PlacedEffect {
    int frames = 20;
    std::optional<bool> crossMap{};
    bool toBack = false;
    std::vector<kit::Mark> marks{};
};

class PlacedEffectClip : public kit::AttackClip {
public:
    RT_CLASS("guardCrushFighter::PlacedEffectClip")
    PlacedEffectClip() : PlacedEffectClip(PlacedEffect{}) {}
    explicit PlacedEffectClip(const PlacedEffect& options);
};

}  // namespace guardCrushFighter
