#pragma once
// "loading_fight_mc", the fight loading screen as a versus splash: the two sides' halves in
// their colours split by a bolt, each side's lead fighter standing large in its half (its
// whole figure, the fighter's win picture; player 2's turned to face player 1), the "VS"
// emblem between them, the stage's name at the bottom, and `sltui` (a
// "loading_select_ui_mc") over it all. The picks are read from the game data when the clip
// is made, which the loading screen does once they are final.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class LoadingFightMC : public rt::MovieClip {
public:
    RT_CLASS("loading_fight_mc")
    LoadingFightMC();
};

}  // namespace qarn::uimovies
