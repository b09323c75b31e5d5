#pragma once
// "winner_mc", the winner's banner. It plays by itself: frame 1 clears `isPerfect`; the
// banner slides in and on frame 29 stops and sends "complete", unless `isPerfect` is set,
// in which case the "PERFECT" mark follows on frames 30 to 56, which stop and send
// "complete".
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class WinnerMC : public rt::MovieClip {
public:
    RT_CLASS("winner_mc")
    static constexpr int BANNER_END = 29;
    static constexpr int PERFECT_END = 56;
    static constexpr double WIDTH = 224;

    bool isPerfect = false;

    WinnerMC();
};

}  // namespace qarn::uimovies
