#pragma once
// The embedded UI movie of the shared widgets: the screen curtain "trans_mc", the option
// lists' cursor "select_arrow_mc", the logo clip "logo_movie", the main-menu button
// "mc_wzbtn", the closing screens' picture "cover_bgimg" and clips "mc_congratulations"
// and "mc_win_all", and the menus' move and confirm sounds "snd_menu1" and "snd_menu2".
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class CommonUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/common_ui";
    CommonUIMovie();
};

}  // namespace qarn::uimovies
