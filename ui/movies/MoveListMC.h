#pragma once
// "movelist_mc", the move-list picture of the pause menu: one 800 × 600 sheet of what the
// inputs do for every fighter, each a row of key chips and the move's English name over
// its Chinese, in two columns on a framed panel. An action's chip holds a text field named
// KEY_FIELD_PREFIX + the action ("key_attack", "key_superSkill" ...) showing the action's
// name until the owner writes a key there.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class MoveListMC : public rt::MovieClip {
public:
    RT_CLASS("movelist_mc")
    static constexpr const char* KEY_FIELD_PREFIX = "key_";
    MoveListMC();
};

}  // namespace qarn::uimovies
