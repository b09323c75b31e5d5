/*
 * Defines the title screen's two symbols under the root name "ui_title::Root" and embeds the movie
 * under NAME.
 */
#include "ui/movies/TitleUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/SndMenu5.h"
#include "ui/movies/StgTitle.h"

namespace qarn::uimovies {

TitleUIMovie::TitleUIMovie() : UIMovie("ui_title::Root") {
    symbol<StgTitle>();
    symbol<SndMenu5>();
}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::TitleUIMovie::NAME, qarn::uimovies::TitleUIMovie);
