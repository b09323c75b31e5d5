/*
 * Gathers the settings screen's clip classes as symbols of one movie, which the macro at the end
 * ties to the key in NAME.
 */
#include "ui/movies/SettingUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/KeySetDialogMC.h"
#include "ui/movies/KeysetMC.h"
#include "ui/movies/StgSetUI.h"
#include "ui/movies/TxtArrowMC.h"

namespace qarn::uimovies {

SettingUIMovie::SettingUIMovie() : UIMovie("ui_setting::Root") {
    symbol<StgSetUI>();
    symbol<KeysetMC>();
    symbol<TxtArrowMC>();
    symbol<KeySetDialogMC>();
}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::SettingUIMovie::NAME, qarn::uimovies::SettingUIMovie);
