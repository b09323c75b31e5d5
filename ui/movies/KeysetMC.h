#pragma once
// "keyset_mc", the key set-up page: a plate on the left under the page's list, and a
// panel on the right whose container `keysmc` holds the ten light key caps `k0` to `k9`
// (up, down, left, right, attack, jump, dash, skill, super skill, special), each named on
// its row. The page centres a key's caption on its cap's origin. It stands still on its
// one frame.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class KeysetMC : public rt::MovieClip {
public:
    RT_CLASS("keyset_mc")
    static constexpr double CAPS_X = 620;
    static constexpr double CAPS_Y = 96;
    static constexpr double CAPS_GAP = 47;
    KeysetMC();
};

}  // namespace qarn::uimovies
