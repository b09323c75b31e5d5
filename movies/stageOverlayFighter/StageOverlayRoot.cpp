/*
 * Describes the fighter to the engine as data: two portrait poses and one form, which joins the
 * character clip to its attacks, super-move faces, voices and statistics. The clip's move files
 * decide when a strike box is out and ask whether an id has just hit; the rows here say what that
 * hit does. Ids, face keys and symbol names are plain strings shared with the clip and the movie.
 * The compiler cannot match them up, so a rename has to be made on every side.
 */
#include "StageOverlayRoot.h"

#include "StageOverlayClip.h"
#include "StageOverlayLook.h"

namespace stageOverlayFighter {

using L = StageOverlayLook;

// The base is built with 2 and the form sits on frame 2, so moving the form means looking at both
// numbers. The face table links two names: the clip asks for a key, as the air super does with
// "岚生1" on frame 557, and the value, `bsface1`, has to be a face the movie registers. The speed of
// 8 is also the value the clip's speed lock holds on every stage frame, so changing the statistic
// alone does not change the pace while that lock is on.
StageOverlayRoot::StageOverlayRoot() : FighterRoot(2) {
    // The portraits reuse poses of the move sketches: "ready" is the standing pose and "win" the
    // raised one, which also carries the winning expression. Editing either pose for a move
    // changes the portrait too.
    offerFace(L::figure(), {{"ready", L::look().stance}, {"win", L::look().raise}});
    // Rows are positional, so the order of values matters; only `sbs` and `sbs2` give the optional
    // ninth. Hurt time is in milliseconds and part of the chain timing: `kk` hurts for 250, and
    // frame 516 still has to find that hurt to open the air follow-ups, so a shorter time can
    // close them. Power is listed per strike: the rush repeats `k3` nine times at 10, 90 in all by
    // this table. `ky` decides the grab: frame 1182 goes to "Throw" if it has just hit, otherwise
    // to "MISS".
    form<StageOverlayClip>(2, {.attacks =
                                   {
                                       // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef[, checkDirect]
                                       {"tk", 30, 7, 3, -5, 45000, 0, true},
                                       {"tz", 75, 3, 6, 6, 500, 1, false},
                                       {"kk", 8, 2, 0, -0.22, 250, 0, false},
                                       {"kk2", 25, 3, 6, 9, 400, 0, false},
                                       {"kk3", 8, 2, 0, 0, 45000, 0, false},
                                       {"tkF", 30, 7, 3, -5, 45000, 0, true},
                                       {"k11", 12, 2, 3, 0, 250, 0, false},
                                       {"k12", 15, 2, 3, 0, 250, 0, false},
                                       {"k13", 18, 3, 3, 0, 250, 0, false},
                                       {"k14", 22, 3, -3, 0, 300, 0, false},
                                       {"k15", 25, 10, 3, 0, 280, 0, false},
                                       {"k16", 28, 3, 4, -10, 300, 0, false},
                                       {"k17", 3, 2, 0, 0, 280, 0, false},
                                       {"k1", 8, 2, 0, 0, 250, 0, false},
                                       {"k2", 30, 4, 3, 0, 600, 1, false},
                                       {"cc", 18, 2, 3, 0, 250, 0, false},
                                       {"cc1", 22, 2, 3, 0, 280, 0, false},
                                       {"cc2", 25, 3, 0, -10, 300, 0, false},
                                       {"cc3", 31, 3, 4, -2, 350, 0, false},
                                       {"jj2", 5, 2, 0, 0, 280, 0, false},
                                       {"AF2", 42, 3, 5, 0, 500, 1, false},
                                       {"k3", 10, 4, 3, 0, 350, 0, false},
                                       {"k4", 35, 3, -5, -3, 400, 1, false},
                                       {"kj1", 45, 4, 4, -2, 0, 1, true},
                                       {"kj2", 8, 2, -0.5, 0, 280, 0, false},
                                       {"kj22", 45, 3, 55, -10, 700, 0, true},
                                       {"kj23", 10, 2, 12, 0, 300, 0, false},
                                       {"kj24", 65, 7, 5, -3, 500, 1, false},
                                       {"kj25", 40, 3, 4, -7, 400, 0, false},
                                       {"zh1", 15, 2, 3, 0, 300, 0, false},
                                       {"zh2", 25, 7, 5, 0, 300, 1, false},
                                       {"zh3", 10, 2, 2, 0, 300, 0, false},
                                       {"zh32", 85, 4, 5, 0, 500, 1, false},
                                       {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                       {"sh12", 65, 3, 5, 0, 1000, 0, false},
                                       {"ky", 10, 11, 0, 0, 3500, 0, true},
                                       {"ly", 8, 10, 0, 0, 300, 0, false},
                                       {"nm2", 35, 10, 75, -8, 800, 0, false},
                                       {"nk", 10, 11, 0, 0, 3500, 0, true},
                                       {"nk2", 8, 2, 0, 0, 400, 0, false},
                                       {"nk3", 28, 3, 3, 0, 2800, 0, false},
                                       {"ymk", 15, 3, 1, 0, 45000, 0, false},
                                       {"mc2", 18, 3, 1, 0, 45000, 0, false},
                                       {"mc3", 18, 3, 1, 0, 45000, 0, false},
                                       {"mc4", 18, 2, 2, 0, 45000, 0, false},
                                       {"mc5", 20, 2, 0, 0, 45000, 0, false},
                                       {"gh", 22, 3, 1, 0, 45000, 0, false},
                                       {"gh2", 24, 3, 2, 0, 45000, 0, false},
                                       {"gh3", 24, 3, 1, 0, 45000, 0, false},
                                       {"gh4", 24, 3, 2, 0, 45000, 0, false},
                                       {"gh5", 26, 3, 2, 0, 45000, 0, false},
                                       {"gh6", 28, 3, 3, -7, 45000, 0, false},
                                       {"zh15", 10, 10, 1, 0, 45000, 0, false},
                                       {"zh120", 40, 3, -10, 6, 600, 1, true},
                                       {"ss2", 8, 2, 0, 0, 400, 0, false},
                                       {"KG120", 35, 3, 5, 0, 0, 1, false},
                                       {"sh2", 280, 3, 65, 0, 700, 1, true},
                                       {"sh21", 10, 2, 3, 0, 300, 0, false},
                                       {"sh22", 110, 3, 6, -2, 1000, 1, false},
                                       {"bs1", 45, 4, 5, 0, 0, 1, false},
                                       {"bs3", 25, 10, 12, 0, 45000, 0, false},
                                       {"bs", 150, 7, 0, -2, 0, 1, true},
                                       {"sbs", 30, 2, 0, 2, 800, 0, false, false},
                                       {"sbs2", 30, 1, 10, 0, 0, 1, false, false},
                                       {"cbs1", 15, 1, 0, 0, 1000, 0, false},
                                       {"cbs2", 20, 1, 0, -10, 2000, 0, false},
                                       {"cbs3", 30, 4, 0, 10, 1000, 0, true},
                                       {"cbs", 200, 5, 20, 0, 0, 1, false},
                                       {"t1", 0, 3, 1, 0, 3000, 0, true},
                                       {"t2", 0, 2, 0, 0, 3000, 0, true},
                                       {"t3", 0, 3, 10, 0, 3000, 0, true},
                                       {"t4", 0, 3, 0, -40, 9000, 0, true},
                                       {"Super", 800, 10, 0, 5, 0, 1, true},
                                   },
                               .faces = {{"岚生1", "bsface1"}, {"岚生2", "bsface2"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}},
                               .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
                               .stats = {.speed = 8, .jumpPower = 15, .heavy = 3, .defenseType = 1}});
}

}  // namespace stageOverlayFighter
