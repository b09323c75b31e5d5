/*
 * Tells heavy hits by membership in a fixed list: FIRE (7) is heavy, STONE (10) is not.
 */
#include "data/HitType.h"

#include <algorithm>
#include <array>

namespace qarn {

bool HitType::isHeavy(int v) {
    static constexpr std::array heavy{KAN_HEAVY, DA_HEAVY, MAGIC_HEAVY, FIRE, ICE, ELECTRIC};
    return std::find(heavy.begin(), heavy.end(), v) != heavy.end();
}

}  // namespace qarn
