#pragma once
// "hits_mc", a combo counter. It plays by itself: frame 1 rests hidden; "fadin" (2) waits
// a moment, shows the counter on frame 10 with a pop and stops on 20; "update" (21) pops
// the number again and stops on 38; "fadout" (39) fades it away and frame 56 puts it back
// on frame 1, hidden. The digits go into `ct`, ending at x 45, with "HITS" after them.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class HitsMC : public rt::MovieClip {
public:
    RT_CLASS("hits_mc")
    static constexpr int FADIN = 2;
    static constexpr int SHOWN = 10;
    static constexpr int UPDATE = 21;
    static constexpr int FADOUT = 39;
    static constexpr int TOTAL = 56;

    HitsMC();

private:
    // The number's pop: `scale` at the start of a span, easing to 1.
    void pop(double scale);
};

}  // namespace qarn::uimovies
