#pragma once
// "loading_fight_mc", the fight loading screen: a backdrop and `sltui` (a "loading_select_ui_mc").
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class LoadingFightMC : public rt::MovieClip {
public:
    RT_CLASS("loading_fight_mc")
    LoadingFightMC();
};

}  // namespace qarn::uimovies
