#pragma once
// The stand strike of the stand chain (`IV_22`, instances "III", "XI", "XIII"): launched in
// a time stop, its box "II" checks for "timeHalted" on its first frame only; from the
// second its box "I" leads to "hit". In stopped time it waits, strikes at "timeHalted_hit"
// while its box "pz" meets the opponent, then flies on for "hit2"; once the stop is over it
// leaves for "timeHalted_end".
#include "AttackClip.h"

namespace bloodDrainFighter {

class StandVolley : public kit::AttackClip {
public:
    RT_CLASS("bloodDrainFighter::StandVolley")
    StandVolley();

    static constexpr int totalFrames = 100;
};

}  // namespace bloodDrainFighter
