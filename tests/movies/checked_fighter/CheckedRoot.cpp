/*
 * Ties the attack table to the clip by name: the box "nearatm" strikes with the row "near", so a
 * renamed attack must change in both places.
 */
#include "CheckedRoot.h"

#include "CheckedClip.h"

namespace checkedFighter {

CheckedRoot::CheckedRoot() : FighterRoot(2) {
    // The seven rows carry equal values, so the moves differ by their boxes and timing, not by
    // their blows.
    form(2,
         {.attacks = {{"near", 10, 1, 3, 0, 300, 0, false}, {"near2", 10, 1, 3, 0, 300, 0, false},
                      {"high", 10, 1, 3, 0, 300, 0, false}, {"far", 10, 1, 3, 0, 300, 0, false},
                      {"long", 10, 1, 3, 0, 300, 0, false}, {"barrage", 10, 1, 3, 0, 300, 0, false},
                      {"shot", 10, 1, 3, 0, 300, 0, false}},
          .stats = {.speed = 8}},
         [] { return rt::make<CheckedClip>(); });
}

}  // namespace checkedFighter
