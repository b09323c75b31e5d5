#pragma once
// "winner_stg_mc", the stage-won screen: the winner's figure (in `f0`) large on a pedestal
// in a spotlight, its team mates (`f1`, `f2`) behind it, the heading and the score on the
// right. It plays from frame 1: the heading drops in and the pictures fade in; frame 92
// stops the clip,
// sends "complete" and starts the speech box `txtmc`, which grows from its frame 2 and
// stops on its frame 10 with "complete". `scoremc` holds the score (centred on its
// origin), `btns` the buttons `btn_cont`, `btn_exit` and `btn_more`. "destory" (93) is
// the frame shown when the screen is left.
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
};

}  // namespace qarn::uimovies
