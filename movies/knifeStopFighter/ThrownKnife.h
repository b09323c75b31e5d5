#pragma once
// The knife the fighter throws, a bullet clip under the instance name of its attack
// ("zh1atm", "zh12atm"), and the flights of the two throws: the first from 18 px a frame
// gaining 2 up to 26, for 60 s; the second from 20 gaining 2 up to 28, for 70 s; one hit
// each.
#include "Child.h"
#include "Launch.h"

namespace knifeStopFighter {

struct ThrownKnife {
    static kit::Child child(const char* name);
    static const kit::Shot first;
    static const kit::Shot second;
};

}  // namespace knifeStopFighter
