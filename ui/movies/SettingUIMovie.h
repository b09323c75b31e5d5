#pragma once
// The embedded UI movie of the settings screen: its backdrop "stg_set_ui", the key set-up
// page "keyset_mc" with its prompt "key_set_dialog_mc", and the option arrow
// "txt_arrow_mc" of settings rows.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class SettingUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/setting";
    SettingUIMovie();
};

}  // namespace qarn::uimovies
