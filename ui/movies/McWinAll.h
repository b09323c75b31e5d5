#pragma once
// "mc_win_all", the closing picture that scrolls up at the end of an arcade course: a
// trophy over the lines "ALL STAGES CLEARED" and "感谢游玩", 800 wide and 360 high. One
// frame, standing still.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class McWinAll : public rt::MovieClip {
public:
    RT_CLASS("mc_win_all")
    McWinAll();
};

}  // namespace qarn::uimovies
