/*
 * Hands player 1's colour to SelectedCardMC, which builds the whole card.
 */
#include "ui/movies/SelectedItemP1MC.h"

#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SelectedItemP1MC::SelectedItemP1MC() : SelectedCardMC(UIArt::P1) {}

}  // namespace qarn::uimovies
