#include "ui/movies/HowToPlayUIMovie.h"

#include "rt/EmbeddedMovies.h"

namespace qarn::uimovies {

HowToPlayUIMovie::HowToPlayUIMovie() : UIMovie("ui_howtoplay::Root") {}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::HowToPlayUIMovie::NAME, qarn::uimovies::HowToPlayUIMovie);
