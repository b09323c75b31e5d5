/*
 * Gathers the six clip classes of the phone's views as symbols of one movie under the root name
 * "ui_mob::Root", and embeds that movie under `NAME` at file scope.
 */
#include "ui/movies/MobUIMovie.h"

#include "rt/EmbeddedMovies.h"
#include "ui/movies/CheckLineMC.h"
#include "ui/movies/Ckmc.h"
#include "ui/movies/DialogHost.h"
#include "ui/movies/ItemSetBtnsMC.h"
#include "ui/movies/ScreenPadSetUiMC.h"
#include "ui/movies/SprLan.h"

namespace qarn::uimovies {

MobUIMovie::MobUIMovie() : UIMovie("ui_mob::Root") {
    symbol<ScreenPadSetUiMC>();
    symbol<ItemSetBtnsMC>();
    symbol<SprLan>();
    symbol<DialogHost>();
    symbol<CheckLineMC>();
    symbol<Ckmc>();
}

}  // namespace qarn::uimovies

RT_EMBED_MOVIE(qarn::uimovies::MobUIMovie::NAME, qarn::uimovies::MobUIMovie);
