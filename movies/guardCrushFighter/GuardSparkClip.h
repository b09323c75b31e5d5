#pragma once
// The fighter's own guard spark (`DefenceVFX`, "DF1"): a steel-and-ember flash laid on a
// guarding opponent, 10 px beyond it and 30 px above, on its frame 1. It never hits.
#include "AttackClip.h"

namespace guardCrushFighter {

class GuardSparkClip : public kit::AttackClip {
public:
    RT_CLASS("guardCrushFighter::DefenceVFX")
    GuardSparkClip();
};

}  // namespace guardCrushFighter
