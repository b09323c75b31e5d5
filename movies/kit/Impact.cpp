/*
 * Gathers the steps in a list, since their number depends on the fields, and joins them with seq;
 * zero flashes add none.
 */
#include "Impact.h"

#include <vector>

namespace kit {

Step Impact::on(const EffectCalls& effect) const {
    std::vector<Step> steps{effect.shake(shakeX, shakeY)};
    for (int i = 0; i < flashes; ++i) steps.push_back(effect.shine(0xFFFFFF));
    if (slow > 0) steps.push_back(effect.slowDown(slow));
    return seq(std::move(steps));
}

}  // namespace kit
