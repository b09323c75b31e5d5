/*
 * Gathers the shared interface clips into one movie and registers that movie under its name.
 */
#include "ui/movies/CommonUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/CoverBgImg.h"
#include "ui/movies/LogoMovieMC.h"
#include "ui/movies/McCongratulations.h"
#include "ui/movies/McWinAll.h"
#include "ui/movies/SelectArrowMC.h"
#include "ui/movies/SndMenu1.h"
#include "ui/movies/SndMenu2.h"
#include "ui/movies/TransMC.h"
#include "ui/movies/WzBtnMC.h"

namespace qarn::uimovies {

CommonUIMovie::CommonUIMovie() : UIMovie("ui_common_ui::Root") {
    // Lists the clip classes this movie offers; a further one needs its own line here as well as
    // its header above.
    symbol<TransMC>();
    symbol<SelectArrowMC>();
    symbol<LogoMovieMC>();
    symbol<WzBtnMC>();
    symbol<CoverBgImg>();
    symbol<McCongratulations>();
    symbol<McWinAll>();
    symbol<SndMenu1>();
    symbol<SndMenu2>();
}

}  // namespace qarn::uimovies

// Stands outside the namespace, hence the full names.
RT_EMBED_MOVIE(qarn::uimovies::CommonUIMovie::NAME, qarn::uimovies::CommonUIMovie);
