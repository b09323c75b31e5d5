#pragma once
// "score_mc", the arcade score under the clock: its digits go into `ct`, 100 pixels wide
// and centred on the clip.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class ScoreMC : public rt::MovieClip {
public:
    RT_CLASS("score_mc")
    ScoreMC();
};

}  // namespace qarn::uimovies
