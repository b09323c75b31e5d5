/*
 * Embeds the continue and game-over screen's clip and its jingle as one movie under NAME.
 */
#include "ui/movies/GameOverUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/SndGameover.h"
#include "ui/movies/StgGameoverMC.h"

namespace qarn::uimovies {

GameOverUIMovie::GameOverUIMovie() : UIMovie("ui_gameover::Root") {
    symbol<StgGameoverMC>();
    symbol<SndGameover>();
}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::GameOverUIMovie::NAME, qarn::uimovies::GameOverUIMovie);
