#pragma once
// The giant's whirl (`xuxi`): a turning column of wind round the opponent that ends in
// one crushing gust.
#include "AttackClip.h"

namespace partnerChoice {

struct WhirlClip : kit::AttackClip {
    RT_CLASS("partnerChoiceAssist::WhirlClip")
    WhirlClip();
};

}  // namespace partnerChoice
