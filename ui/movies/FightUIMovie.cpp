#include "ui/movies/FightUIMovie.h"

#include "rt/EmbeddedMovies.h"

namespace qarn::uimovies {

FightUIMovie::FightUIMovie() : UIMovie("ui_fight::Root") {}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::FightUIMovie::NAME, qarn::uimovies::FightUIMovie);
