#include "ui/movies/SelectUIMovie.h"

#include "rt/EmbeddedMovies.h"

namespace qarn::uimovies {

SelectUIMovie::SelectUIMovie() : UIMovie("ui_select::Root") {}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::SelectUIMovie::NAME, qarn::uimovies::SelectUIMovie);
