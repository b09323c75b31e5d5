#pragma once
// "ui_fight", the fight HUD: the HP strip `hpbarmc` across the top, the gauge blocks
// `fzqi1` and `fzqi2` in the bottom corners (player 2's mirrored), the combo counters
// `hits1` and `hits2` under the strip and the round's start and end clip `startKOmc`.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class FightHudMC : public rt::MovieClip {
public:
    RT_CLASS("ui_fight")
    FightHudMC();
};

}  // namespace qarn::uimovies
