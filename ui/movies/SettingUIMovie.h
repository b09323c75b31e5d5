#pragma once
// The embedded UI movie of the settings screen: so far the option arrow
// "txt_arrow_mc" of settings rows.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class SettingUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/setting";
    SettingUIMovie();
};

}  // namespace qarn::uimovies
