#pragma once
// "hpbar_mc", the strip across the top of the fight: both HP bars (`bar1`, `bar2`), the
// round clock `timemc`, the faces (`face1`, `face2`), the energy bars (`energy1`,
// `energy2`), the round-win marks (`win_p1`, `win_p2`) and the score `scoremc`; player
// 2's side is the mirror image of player 1's. Frame 1 rests; "fadin" (2) slides the strip in
// up to "fadin_fin" (25), "fadout" (26) out up to "fadout_fin" (46); both ends stop and
// send "complete". "destory" (47) holds nothing.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class HpBarMC : public rt::MovieClip {
public:
    RT_CLASS("hpbar_mc")
    static constexpr int FADIN = 2;
    static constexpr int FADIN_FIN = 25;
    static constexpr int FADOUT = 26;
    static constexpr int FADOUT_FIN = 46;
    static constexpr int DESTORY = 47;
    // The energy bars' row.
    static constexpr double ENERGY_Y = 49;

    HpBarMC();

private:
    // The strip's slide: 0 is in place, 1 wholly above the screen.
    void slide(double out);
};

}  // namespace qarn::uimovies
