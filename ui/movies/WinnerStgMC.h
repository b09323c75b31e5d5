#pragma once
// "winner_stg_mc", the stage-won screen: the winner's figure (in `f0`) large on a pedestal
// in a spotlight, its team mates (`f1`, `f2`) behind it, the heading and the score on the
// other side. It plays from frame 1: the heading drops in and the pictures fade in; frame
// 92 stops the clip, sends "complete" and starts the speech box `txtmc`, which grows from
// its frame 2 and stops on its frame 10 with "complete". `scoremc` holds the score (centred on its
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
    // Where the parts stand: the left edges of the winner's frame and its mates' frames,
    // and the middle of the heading and score's column.
    struct Layout {
        double winner, mate1, mate2, side;
    };
    explicit WinnerStgMC(const Layout& layout);
};

}  // namespace qarn::uimovies
