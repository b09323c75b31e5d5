/*
 * Embeds the instruction clip as a movie under NAME, with that one class as its symbol.
 */
#include "ui/movies/HowToPlayUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/MovieHowToPlay.h"

namespace qarn::uimovies {

HowToPlayUIMovie::HowToPlayUIMovie() : UIMovie("ui_howtoplay::Root") { symbol<MovieHowToPlay>(); }

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::HowToPlayUIMovie::NAME, qarn::uimovies::HowToPlayUIMovie);
