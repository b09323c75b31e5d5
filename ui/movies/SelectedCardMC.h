#pragma once
// The face card of the select previews and the team order lists: a 245 x 62 panel in the
// side's colour whose child `ct` holds the child `ct` that the big face goes into.
// "selected_item_p1_mc" and "selected_item_p2_mc" are its two sides.
#include <cstdint>

#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SelectedCardMC : public rt::MovieClip {
public:
    static constexpr double WIDTH = 245;
    static constexpr double HEIGHT = 62;

protected:
    explicit SelectedCardMC(uint32_t color);
};

}  // namespace qarn::uimovies
