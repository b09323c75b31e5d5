#pragma once
// A wrestler who dashes in with an after-image; a miss carries it past the opponent, where
// it turns, and either way it steps into one heavy elbow.
#include "AssistRoot.h"

namespace elbowCharge {

struct ElbowChargeRoot : kit::AssistRoot {
    RT_CLASS("elbowChargeAssist::ElbowChargeRoot")
    ElbowChargeRoot();
};

}  // namespace elbowCharge
