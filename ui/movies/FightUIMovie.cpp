#include "ui/movies/FightUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/LoadingFightMC.h"
#include "ui/movies/LoadingSelectUIMC.h"

namespace qarn::uimovies {

FightUIMovie::FightUIMovie() : UIMovie("ui_fight::Root") {
    symbol<LoadingFightMC>();
    symbol<LoadingSelectUIMC>();
}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::FightUIMovie::NAME, qarn::uimovies::FightUIMovie);
