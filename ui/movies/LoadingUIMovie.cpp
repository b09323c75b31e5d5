#include "ui/movies/LoadingUIMovie.h"

#include "rt/EmbeddedMovies.h"

namespace qarn::uimovies {

LoadingUIMovie::LoadingUIMovie() : UIMovie("ui_loading::Root") {}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::LoadingUIMovie::NAME, qarn::uimovies::LoadingUIMovie);
