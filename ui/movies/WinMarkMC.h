#pragma once
// "winmark_mc", one round-win mark: an empty socket on frame 1; "in_velth" (2) pops in a
// gold mark and "in_ombrin" (11) a blue one, each stopping on its last frame.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class WinMarkMC : public rt::MovieClip {
public:
    RT_CLASS("winmark_mc")
    static constexpr int SPAN = 9;
    WinMarkMC();
};

}  // namespace qarn::uimovies
