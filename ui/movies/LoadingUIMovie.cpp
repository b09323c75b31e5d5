/*
 * Registers four loading and stage-won clip classes as symbols of one movie, which the macro at
 * the end embeds under the movie's NAME.
 */
#include "ui/movies/LoadingUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/LoadingBarMC.h"
#include "ui/movies/LoadingCoverMC.h"
#include "ui/movies/WinnerStgMC.h"
#include "ui/movies/WinnerStgMC2.h"

namespace qarn::uimovies {

LoadingUIMovie::LoadingUIMovie() : UIMovie("ui_loading::Root") {
    symbol<LoadingCoverMC>();
    symbol<LoadingBarMC>();
    symbol<WinnerStgMC>();
    symbol<WinnerStgMC2>();
}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::LoadingUIMovie::NAME, qarn::uimovies::LoadingUIMovie);
