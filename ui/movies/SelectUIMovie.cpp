/*
 * Gathers the clip classes of the select screen as symbols of one movie, which the macro at the
 * end ties to the key in NAME. A further clip for this screen needs its include and its own symbol
 * line here.
 */
#include "ui/movies/SelectUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/SelectArrowP1MC.h"
#include "ui/movies/SelectArrowP2MC.h"
#include "ui/movies/SelectItemMC.h"
#include "ui/movies/SelectMapMC.h"
#include "ui/movies/SelectMapTxtMC.h"
#include "ui/movies/SelectedItemP1MC.h"
#include "ui/movies/SelectedItemP2MC.h"
#include "ui/movies/SeltwzMC.h"
#include "ui/movies/SltItemMC.h"
#include "ui/movies/StgSelect.h"

namespace qarn::uimovies {

SelectUIMovie::SelectUIMovie() : UIMovie("ui_select::Root") {
    symbol<StgSelect>();
    symbol<SltItemMC>();
    symbol<SelectItemMC>();
    symbol<SelectedItemP1MC>();
    symbol<SelectedItemP2MC>();
    symbol<SeltwzMC>();
    symbol<SelectMapMC>();
    symbol<SelectMapTxtMC>();
    symbol<SelectArrowP1MC>();
    symbol<SelectArrowP2MC>();
}

}  // namespace qarn::uimovies

// The key is NAME, not the root name handed to UIMovie above.
RT_EMBED_MOVIE(qarn::uimovies::SelectUIMovie::NAME, qarn::uimovies::SelectUIMovie);
