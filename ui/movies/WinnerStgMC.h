#pragma once
// "winner_stg_mc", the stage-won screen. It plays from frame 1: the heading drops in and
// the win-picture frames `f0` (large), `f1` and `f2` fade in; frame 92 stops the clip,
// sends "complete" and starts the speech box `txtmc`, which grows from its frame 2 and
// stops on its frame 10 with "complete". `scoremc` holds the score (centred on its
// origin), `btns` the buttons `btn_cont`, `btn_exit` and `btn_more`. "destory" (93) is
// the frame shown when the screen is left. "winner_stg_mc2" (WinnerStgMC2) is the same
// clip with its pictures the other way round.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class WinnerStgMC : public rt::MovieClip {
public:
    RT_CLASS("winner_stg_mc")
    static constexpr int SHOWN = 92;
    static constexpr int DESTORY = 93;
    // The speech box's last frame.
    static constexpr int SPEECH_END = 10;
    WinnerStgMC();

protected:
    // Where the parts stand: the large picture, the two small ones and the score.
    struct Layout {
        double large, small1, small2, score;
    };
    explicit WinnerStgMC(const Layout& layout);
};

}  // namespace qarn::uimovies
