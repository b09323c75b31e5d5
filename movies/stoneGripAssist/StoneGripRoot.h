#pragma once
// A heavy stone-skinned giant who calls pillars of rock out of the ground to grip the
// opponent from the front and then from behind.
#include "AssistRoot.h"

namespace stoneGrip {

struct StoneGripRoot : kit::AssistRoot {
    RT_CLASS("stoneGripAssist::StoneGripRoot")
    StoneGripRoot();
};

}  // namespace stoneGrip
