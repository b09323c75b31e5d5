#pragma once
// The embedded UI movie of the phone's own views (UIAssetUtil loads it): the touch-layout
// editor's toolbar "screen_pad_set_ui_mc" and zoom tool "item_set_btns_mc", the LAN
// screen "spr_lan" and its room dialog "dialog_host" with the rule rows "check_line_mc"
// and their options "ckmc". Laid out for an 800 × 600 view.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class MobUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "mob_ui";
    MobUIMovie();
};

}  // namespace qarn::uimovies
