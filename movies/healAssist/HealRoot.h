#pragma once
// A herbalist with a willow staff who gives the caller back a sixth and more of its
// health (15 % of its maximum) under two green flashes.
#include "AssistRoot.h"
#include "NumberField.h"

namespace heal {

struct HealRoot : kit::AssistRoot {
    RT_CLASS("healAssist::HealRoot")
    HealRoot();

private:
    kit::NumberField ownerHpMax{*this, "ownerHpMax", 0};
};

}  // namespace heal
