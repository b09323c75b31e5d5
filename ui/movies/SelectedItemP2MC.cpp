/*
 * Hands player 2's colour to SelectedCardMC, which builds the whole card.
 */
#include "ui/movies/SelectedItemP2MC.h"

#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SelectedItemP2MC::SelectedItemP2MC() : SelectedCardMC(UIArt::P2) {}

}  // namespace qarn::uimovies
