/*
 * Supplies the fighter's data: three portrait poses, then one form that joins the character clip
 * to its attack table, super-move faces, voices and statistics. All of it is handed to the base
 * root in the constructor, and no other method is defined here. The parts are tied together by
 * name: an attack id, a face or a sound is a plain string, so a rename here has to be matched
 * wherever that string is used, and the compiler won't notice a slip.
 */
#include "WallCrashRoot.h"

#include "WallCrashClip.h"
#include "WallCrashLook.h"

namespace wallCrashFighter {

using L = WallCrashLook;

// By the time the body runs, the base and the `run` field are already built, so the form is
// registered on a root whose counter starts at 0. The 2 given to the base goes with the 2 given to
// `form`: the form stands on frame 2, past the stop on frame 1.
WallCrashRoot::WallCrashRoot() : FighterRoot(2) {
    // The portraits borrow the look's own figure and poses, so a change to its stance, raise or
    // slump shows here without an edit.
    offerFace(L::figure(), {{"ready", L::stance()}, {"win", L::raise()}, {"lose", L::slump()}});
    // The rows are positional: a number left out shifts the later ones into the wrong columns.
    // Power and hitx take fractions ("k3" has 1.5 and -0.2), and hitx and hity may be negative.
    // "sbs" and "sbs2" carry a ninth value beyond the columns named below; the other rows leave
    // that field at its default. The rows of hitType 11 share a pattern: hitx and hity are 0 and
    // isBreakDef is true, as in "b17". The designated members must stay in declaration order:
    // attacks, faces, voices, stats.
    form<WallCrashClip>(2, {.attacks =
                                {
                                    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                                    {"tk", 52, 3, 70, 0, 800, 1, false},
                                    {"tz", 88, 3, 3, 6, 500, 1, false},
                                    {"kk", 26, 2, 3, -10, 300, 0, false},
                                    {"kk2", 32, 2, 3, -10, 300, 0, false},
                                    {"k11", 27, 2, 3, 0, 250, 0, false},
                                    {"k12", 32, 3, 0, 0, 250, 0, false},
                                    {"k13", 38, 3, 4, -10, 250, 0, false},
                                    {"cc", 12, 10, -4, 0, 320, 0, false},
                                    {"cc2", 12, 10, 0, 0, 330, 0, false},
                                    {"b11", 8, 10, -2, 0, 300, 0, false},
                                    {"b12", 24, 2, 3, 0, 250, 0, false},
                                    {"b13", 29, 2, 3, 0, 250, 0, false},
                                    {"b14", 8, 2, 0, 0, 300, 0, false},
                                    {"b15", 35, 3, 5, 0, 250, 0, false},
                                    {"b16", 8.5, 2, 0, 0, 300, 0, false},
                                    {"b17", 13, 11, 0, 0, 3000, 0, true},
                                    {"jj", 32, 2, 1, 0, 250, 0, false},
                                    {"jj2", 42, 2, 2, 0, 250, 0, false},
                                    {"AF", 56, 3, 58, 0, 700, 1, false},
                                    {"k1", 42, 3, 3, 0, 310, 0, false},
                                    {"k2", 53, 3, 3, 0, 500, 1, false},
                                    {"k3", 1.5, 2, -0.2, 0, 250, 0, false},
                                    {"k4", 52, 3, 5, -3, 500, 1, false},
                                    {"kj1", 43, 3, 5, -2, 500, 1, true},
                                    {"kj2", 35, 3, 4, -10, 600, 0, false},
                                    {"kj22", 110, 5, 5, -3, 500, 1, false},
                                    {"kj23", 20, 2, 3, 0, 300, 0, false},
                                    {"kj24", 40, 3, 5, 0, 400, 0, false},
                                    {"kj25", 40, 3, 4, -7, 400, 0, false},
                                    {"zh1", 9.3, 2, 0, 0, 300, 0, true},
                                    {"zg11", 15, 11, 0, 0, 35000, 0, true},
                                    {"zh2", 160, 10, -10, -5, 800, 1, false},
                                    {"zh3", 12.5, 2, -4, 0, 600, 0, false},
                                    {"zh32", 75, 3, 8, -3, 500, 1, false},
                                    {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                    {"sh12", 75, 3, 5, 0, 1000, 0, false},
                                    {"KL", 35, 11, 0, 0, 49000, 0, true},
                                    {"h22", 25, 3, 10, 0, 60000, 0, true},
                                    {"zh15", 10, 10, 1, 0, 1000, 0, false},
                                    {"nm2", 12.5, 2, 4, 0, 600, 0, false},
                                    {"sh2", 15, 11, 0, 0, 1500, 0, true},
                                    {"cc3", 18, 11, 0, 0, 1500, 0, true},
                                    {"sh21", 9, 2, 0, 0, 400, 0, false},
                                    {"sh22", 100, 3, 4, -5, 1000, 1, false},
                                    {"bs1", 15, 2, 8, 0, 48000, 0, false},
                                    {"bs11", 9, 2, 0, 0, 48000, 0, false},
                                    {"bs111", 9, 10, 0, 0, 48000, 0, false},
                                    {"bs12", 10, 10, 0, 0, 48000, 0, false},
                                    {"bs3", 280, 5, 8, -10, 800, 1, false},
                                    {"bs", 350, 5, 10, -5, 500, 1, true},
                                    {"sbs", 30, 2, 0, 2, 800, 0, false, false},
                                    {"sbs2", 30, 1, 10, 0, 0, 1, false, false},
                                    {"cbs1", 15, 1, 0, 0, 1000, 0, false},
                                    {"cbs2", 20, 1, 0, -10, 2000, 0, false},
                                    {"cbs3", 30, 4, 0, 10, 1000, 0, true},
                                    {"cbs", 200, 5, 20, 0, 0, 1, false},
                                },
                            .faces = {{"岚生1", "bsface1"}, {"岚生2", "bsface2"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}},
                            .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
                            .stats = {.speed = 8, .jumpPower = 15, .heavy = 3, .defenseType = 1}});
}

}  // namespace wallCrashFighter
