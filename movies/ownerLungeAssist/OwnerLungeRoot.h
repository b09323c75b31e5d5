#pragma once
// A brass-armoured herald who plants his spear and lays a lane of fire ahead, flinging his
// caller 200 pixels forward along it at once, whatever it was doing.
#include "AssistRoot.h"

namespace ownerLunge {

struct OwnerLungeRoot : kit::AssistRoot {
    RT_CLASS("ownerLungeAssist::OwnerLungeRoot")
    OwnerLungeRoot();
};

}  // namespace ownerLunge
