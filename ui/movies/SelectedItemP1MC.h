#pragma once
// "selected_item_p1_mc", player 1's face card.
#include "ui/movies/SelectedCardMC.h"

namespace qarn::uimovies {

class SelectedItemP1MC : public SelectedCardMC {
public:
    RT_CLASS("selected_item_p1_mc")
    SelectedItemP1MC();
};

}  // namespace qarn::uimovies
