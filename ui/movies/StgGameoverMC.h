#pragma once
// "stg_gameover_mc", the continue and game-over screen. Frame 1 holds still. "continue"
// (2) fades the question in and stops on 50; "continue_yes" (51) flashes a good-luck line
// and stops on 85; "continue_no" (86) darkens the screen and stops on 124; "gameover" (125)
// drops the heading in and stops on 238. Each stop sends "complete". `btn_yes`, `btn_no`
// and the fighter's stand `ct_char` live on frames 2 to 124, `btn_back` and the score's
// container `ct_score` from 125. A button's origin is where the selection arrow points.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class StgGameoverMC : public rt::MovieClip {
public:
    RT_CLASS("stg_gameover_mc")
    static constexpr int CONTINUE = 2;
    static constexpr int CONTINUE_END = 50;
    static constexpr int YES = 51;
    static constexpr int YES_END = 85;
    static constexpr int NO = 86;
    static constexpr int NO_END = 124;
    static constexpr int GAMEOVER = 125;
    static constexpr int GAMEOVER_END = 238;
    StgGameoverMC();

private:
    void fade(const char* child, double alphaIn);
};

}  // namespace qarn::uimovies
