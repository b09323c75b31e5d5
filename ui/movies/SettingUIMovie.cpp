#include "ui/movies/SettingUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/TxtArrowMC.h"

namespace qarn::uimovies {

SettingUIMovie::SettingUIMovie() : UIMovie("ui_setting::Root") { symbol<TxtArrowMC>(); }

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::SettingUIMovie::NAME, qarn::uimovies::SettingUIMovie);
