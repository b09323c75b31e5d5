#include "ui/movies/SelectedItemP2MC.h"

#include "ui/movies/UIDraw.h"

namespace qarn::uimovies {

SelectedItemP2MC::SelectedItemP2MC() : SelectedCardMC(UIDraw::P2) {}

}  // namespace qarn::uimovies
