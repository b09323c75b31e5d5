#pragma once
// The fox's gust: a spinning wall of wind that stands where it was blown.
#include "AttackClip.h"

namespace counterWind {

struct CounterWindGust : kit::AttackClip {
    RT_CLASS("counterWindAssist::CounterWindGust")
    CounterWindGust();
};

}  // namespace counterWind
