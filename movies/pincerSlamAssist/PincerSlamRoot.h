#pragma once
// A clawed brawler who gathers strength behind the super screen, rakes the opponent from
// both sides and slams it to the ground.
#include "AssistRoot.h"

namespace pincerSlam {

struct PincerSlamRoot : kit::AssistRoot {
    RT_CLASS("pincerSlamAssist::PincerSlamRoot")
    PincerSlamRoot();
};

}  // namespace pincerSlam
