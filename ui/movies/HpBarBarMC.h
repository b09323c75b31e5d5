#pragma once
// "hpbar_barmc", one HP bar: the green bar `bar` and the red damage bar `redbar` behind
// it, both anchored at the strip's centre end (x 263) and drawn outwards, so that their
// x scale is their fill; and the percentage label `hp`, which follows the green bar's
// outer end every frame of the stage. Player 2's bar is the mirror image of player 1's.
#include "rt/Listener.h"
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class HpBarBarMC : public rt::MovieClip {
public:
    RT_CLASS("hpbar_barmc")
    static constexpr double LENGTH = 258;
    static constexpr double ANCHOR = 263;
    static constexpr double HEIGHT = 18;
    // The label's furthest place inwards.
    static constexpr double MAX_X = 205;

    HpBarBarMC();

private:
    void updateLabel();

    rt::Listener onFrame_;
};

}  // namespace qarn::uimovies
