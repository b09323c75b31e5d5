#pragma once
// "logo_movie", the studio logo clip: it stands still on frame 1; played from frame 2 a
// name card fades in, holds and fades out, and frame 66 stops the clip and sends
// "complete" (65 frames, about 2.2 s at 30 frames per second).
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class LogoMovieMC : public rt::MovieClip {
public:
    RT_CLASS("logo_movie")
    static constexpr int START = 2;
    static constexpr int END = 66;

    LogoMovieMC();

private:
    void showCard(double alphaIn);
};

}  // namespace qarn::uimovies
