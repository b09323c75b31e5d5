#include "ui/movies/SelectedItemP1MC.h"

#include "ui/movies/UIDraw.h"

namespace qarn::uimovies {

SelectedItemP1MC::SelectedItemP1MC() : SelectedCardMC(UIDraw::P1) {}

}  // namespace qarn::uimovies
