/*
 * Sets up the fighter's root: it offers three faces drawn from the shared look, then registers one
 * form that joins the character clip to its attack table, portraits, voices and stats. The table
 * is where hits get their effect, since boxes in the clip and in the launched clips carry only an
 * id. A box `k1atm` needs the row `k1`, so renaming either side breaks the link. Portrait and
 * voice names likewise have to be the ones the movie registers.
 */
#include "WallBounceRoot.h"

#include "WallBounceClip.h"
#include "WallBounceLook.h"

namespace wallBounceFighter {

// As an example of a row, `k4` has power 50, hit type 3, a push of 5 across and -7 vertically, a
// hurt time of 500 and hurt type 0, and does not break a guard. Power may be fractional, as in
// `kj1` with 0.1, or zero, as in `sh1`. Only `sbs2` writes the optional last field; the other rows
// leave it at its default.
WallBounceRoot::WallBounceRoot() : FighterRoot(2) {
    // Fetched once so that the three faces below are cut from the same figure and poses.
    const kit::SketchLook look = WallBounceLook::look();
    // The ready and win faces reuse the key poses `stance` and `raise`, so editing those for the
    // moves changes the faces as well. The losing face comes from the stock set.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef (, checkDirect)
    form<WallBounceClip>(2, {.attacks =
                                 {
                                     {"tk", 50, 3, 5, 1, 300, 1, true},       {"tz", 50, 6, 2, 0, 1000, 0, false},
                                     {"tz2", 50, 1, 3, -5, 1000, 1, false},   {"k1", 20, 2, 1, 0, 200, 0, false},
                                     {"k2", 30, 2, 3, 0, 250, 0, false},      {"k3", 60, 3, 3, -1, 600, 1, false},
                                     {"k4", 50, 3, 5, -7, 500, 0, false},     {"kj1", 0.1, 11, 0, 0, 700, 0, false},
                                     {"kj12", 85, 10, -4, 5, 200, 1, false},  {"kj2", 0.2, 11, 0, 0, 700, 0, false},
                                     {"kj22", 160, 10, 6, 9, 400, 1, false},  {"kj23", 20, 2, 3, 0, 300, 0, false},
                                     {"kj24", 40, 3, 5, 0, 400, 0, false},    {"kj25", 40, 3, 4, -7, 400, 0, false},
                                     {"zh1", 100, 7, 4, 0, 300, 1, false},    {"zh12", 100, 7, 4, 0, 300, 1, false},
                                     {"zh13", 100, 7, 4, 0, 300, 1, false},   {"zh2", 120, 7, 5, -7, 700, 0, false},
                                     {"zh3", 150, 3, 2, 6, 500, 1, true},     {"zh32", 60, 3, 8, 0, 0, 1, false},
                                     {"zh5", 70, 6, 3, 3, 1000, 0, false},    {"zh52", 60, 1, -5, -10, 1000, 1, false},
                                     {"sh1", 0, 11, 0, 0, 1000, 0, true},     {"sh12", 3, 2, 0, 0, 700, 0, false},
                                     {"sh13", 8, 3, 4, 0, 800, 0, false},     {"sh2", 0, 11, 0, 0, 1000, 0, true},
                                     {"sh21", 15, 4, 2, 0.1, 1000, 0, false}, {"sh22", 20, 5, 80, -8, 1000, 1, false},
                                     {"bs1", 20, 3, 1, 0, 1000, 0, true},     {"bs12", 30, 3, 6, 0, 5000, 0, false},
                                     {"bs13", 100, 5, 0, 0, 10000, 0, false}, {"bs14", 250, 10, 80, -8, 10000, 1, false},
                                     {"bs3", 30, 4, 0, 0, 800, 0, false},     {"bs", 100, 5, 10, 0, 0, 1, true},
                                     {"sbs", 350, 6, 0, 10, 800, 1, true},    {"sbs2", 30, 1, 10, 0, 0, 1, false, false},
                                     {"kbs", 30, 3, 2, 6, 3000, 0, false},    {"kbs2", 5, 4, 0, 0, 1000, 0, false},
                                     {"kbs3", 20, 5, 0, 0, 2000, 0, false},   {"kbs4", 30, 3, 3, -10, 1000, 0, false},
                                     {"kbs5", 0, 11, 0, 0, 9000, 0, true},    {"kbs6", 50, 10, 0, 10, 9000, 1, true},
                                     {"cbs1", 5, 4, 1, 0, 1000, 0, true},     {"cbs4", 5, 4, 2, 0, 1000, 0, true},
                                     {"cbs2", 30, 5, 80, -5, 2000, 1, true},  {"cbs3", 30, 4, 0, 10, 1000, 0, true},
                                     {"cbs", 200, 5, 20, 0, 0, 1, false},
                                 },
                             .faces = {{"岚生1", "bsface1"}, {"岚生2", "bsface2"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}},
                             .voices = {.hurt = {"snd_hurt"}, .hurtFly = {"snd_hurtfly"}, .die = {"snd_die"}},
                             .stats = {.speed = 10, .jumpPower = 16, .heavy = 3, .defenseType = 1}});
}

}  // namespace wallBounceFighter
