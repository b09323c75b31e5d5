#pragma once
// A masked headsman who reaches for the opponent: caught, it loses 14 % of the HP it has
// already lost as his axe falls (a tenth of that through a guard), written straight off
// its HP; missed, the axe only flashes.
#include "AssistRoot.h"

namespace execution {

struct ExecutionRoot : kit::AssistRoot {
    RT_CLASS("executionAssist::ExecutionRoot")
    ExecutionRoot();

    // Whether the reach caught the opponent, and the HP the axe takes.
    bool contact = false;
    int cut = 0;
};

}  // namespace execution
