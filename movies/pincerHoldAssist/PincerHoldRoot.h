#pragma once
// A tall staff fighter who pins the opponent with a long thrust and sweeps it back.
#include "AssistRoot.h"

namespace pincerHold {

struct PincerHoldRoot : kit::AssistRoot {
    RT_CLASS("pincerHoldAssist::PincerHoldRoot")
    PincerHoldRoot();
};

}  // namespace pincerHold
