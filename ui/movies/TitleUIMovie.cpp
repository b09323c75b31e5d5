#include "ui/movies/TitleUIMovie.h"

#include "rt/EmbeddedMovies.h"

namespace qarn::uimovies {

TitleUIMovie::TitleUIMovie() : UIMovie("ui_title::Root") {}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::TitleUIMovie::NAME, qarn::uimovies::TitleUIMovie);
