#pragma once
// A swordsman who appears behind the opponent and arms a touch check: left alone he looses
// two blades of wind, ahead and behind, and hardens his caller for a while; touching the
// opponent he dashes through it instead, slashing, and hardens his caller for longer.
#include "AssistRoot.h"

namespace rearVolley {

struct RearVolleyRoot : kit::AssistRoot {
    RT_CLASS("rearVolleyAssist::RearVolleyRoot")
    RearVolleyRoot();
};

}  // namespace rearVolley
