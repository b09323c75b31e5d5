#pragma once
// A fire monk who runs at the opponent wreathed in flame; the touch sets it burning in a
// string of small blows that ends in a blazing palm.
#include "AssistRoot.h"

namespace chargeBlaze {

struct ChargeBlazeRoot : kit::AssistRoot {
    RT_CLASS("chargeBlazeAssist::ChargeBlazeRoot")
    ChargeBlazeRoot();
};

}  // namespace chargeBlaze
