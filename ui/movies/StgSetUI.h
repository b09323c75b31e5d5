#pragma once
// "stg_set_ui", the settings screen's backdrop: the list's panel down the left, the title
// plate, the lead fighter standing at the right (GuideArt) and, in `keyFigure`, a key-cap
// badge that slides in from the left edge, under the page's list, while an inner page
// shows. `keyFigure` rests on frame 1 (off screen); "key_fadin" (2) slides it in and stops
// on 11, "key_fadout" (12) slides it out and stops on 21.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class StgSetUI : public rt::MovieClip {
public:
    RT_CLASS("stg_set_ui")
    StgSetUI();
};

}  // namespace qarn::uimovies
