#pragma once
// A shield bearer who charges twice at the opponent, the second time slower; a touch on
// either charge seizes the opponent for a bash and a throw, a miss ends the call.
#include "AssistRoot.h"

namespace doubleCharge {

struct DoubleChargeRoot : kit::AssistRoot {
    RT_CLASS("doubleChargeAssist::DoubleChargeRoot")
    DoubleChargeRoot();
};

}  // namespace doubleCharge
