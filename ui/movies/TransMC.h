#pragma once
// "trans_mc", the screen curtain: a clip that stands on frame 1 (clear) until it is moved.
// Frames "fadin" (2) to the first "stop" (26) cover the screen with black; "fadout" (27)
// to the second "stop" (61) reveal it again. The "stop" frames stop the clip and send
// "complete". The engine steps the clip frame by frame (TransUI); it never plays it.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class TransMC : public rt::MovieClip {
public:
    RT_CLASS("trans_mc")
    static constexpr int FADIN = 2;
    static constexpr int COVERED = 26;
    static constexpr int FADOUT = 27;
    static constexpr int REVEALED = 61;

    TransMC();

private:
    void showCover(double alphaIn);
};

}  // namespace qarn::uimovies
