#pragma once
// "selected_item_p2_mc", player 2's face card.
#include "ui/movies/SelectedCardMC.h"

namespace qarn::uimovies {

class SelectedItemP2MC : public SelectedCardMC {
public:
    RT_CLASS("selected_item_p2_mc")
    SelectedItemP2MC();
};

}  // namespace qarn::uimovies
