#pragma once
// The embedded UI movie of the settings screen.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class SettingUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/setting";
    SettingUIMovie();
};

}  // namespace qarn::uimovies
