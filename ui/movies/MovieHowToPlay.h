#pragma once
// "movie_howtoplay", the instruction movie: frame 1 holds still; played from frame 2 it
// shows player 1's keys on a pad (the fields `txt_up` … `txt_special`, which the screen
// fills) and three pages of tips beside the lead fighter standing ready, about 40 s, and
// stops on frame 1211 with "complete". The pages begin on "page1" (2), "page2" (401) and
// "page3" (801); "skip" (1181) is the closing fade, "destory" (1212) the frame shown when
// the screen is left; `skip_btn` is the button that jumps to "skip".
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class MovieHowToPlay : public rt::MovieClip {
public:
    RT_CLASS("movie_howtoplay")
    static constexpr int END = 1211;
    static constexpr int SKIP = 1181;
    static constexpr int DESTORY = 1212;
    MovieHowToPlay();
};

}  // namespace qarn::uimovies
