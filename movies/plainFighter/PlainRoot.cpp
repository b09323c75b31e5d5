/*
 * Builds a whole fighter from data in one constructor: first the faces offered under ready, win
 * and lose, then one form description that carries attacks, super-move faces, voices and
 * statistics together. Nothing is computed here, so tuning the fighter means editing table rows.
 * PlainLook supplies the drawn figure and its poses, PlainClip the character of the form.
 */
#include "PlainRoot.h"

#include "PlainClip.h"
#include "PlainLook.h"

namespace plainFighter {

// The base gets two frames and the form below sits on the second, so a further form would need a
// larger count.
PlainRoot::PlainRoot() : FighterRoot(2) {
    // One figure serves all three faces; only the pose paired with each name differs.
    offerFace(PlainLook::figure(), {{"ready", PlainLook::stance()}, {"win", PlainLook::raise()}, {"lose", PlainLook::slump()}});
    // Rows are positional, so swapping two numbers such as hitx and hity still compiles. Read
    // {"tk3", 120, 5, 7, -7, 500, 1, false} as power 120, hitType 5, hitx 7, hity -7, hurtTime
    // 500, hurtType 1, not breaking defence. Every row with hurtTime 0 has hurtType 1, and sh1 and
    // sh2 carry no power.
    form<PlainClip>(2, {.attacks =
                            {
                                // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                                {"tk", 60, 3, 3, -3, 450, 0, false},
                                {"tk1", 5, 2, 0, 0, 1000, 0, false},
                                {"tk2", 20, 2, 7, -6, 500, 0, false},
                                {"tk3", 120, 5, 7, -7, 500, 1, false},
                                {"tz", 12, 2, 0, 2, 500, 0, false},
                                {"tz1", 12, 2, 0, 6, 0, 1, false},
                                {"k1", 20, 2, 2, 0, 300, 0, false},
                                {"k2", 30, 2, 6, 0, 500, 0, false},
                                {"k3", 60, 3, 1, 0, 500, 0, false},
                                {"k4", 60, 5, 6, -6, 600, 0, false},
                                {"kj1", 16, 2, 2, 0, 400, 0, false},
                                {"kj13", 18, 5, 2, 0, 300, 0, true},
                                {"kj14", 18, 4, 2, 0, 300, 0, true},
                                {"kj15", 18, 4, 6, 0, 0, 1, true},
                                {"kj2", 100, 3, 6, -8, 700, 0, false},
                                {"zh1", 30, 4, 7, 0, 400, 0, false},
                                {"zh12", 40, 5, 8, 0, 0, 1, false},
                                {"zh2", 160, 5, 15, 0, 0, 1, true},
                                {"zh3", 120, 5, 10, -8, 0, 1, false},
                                {"bs1", 200, 5, 8, 0, 1000, 0, false},
                                {"bs", 120, 7, 8, -3, 0, 1, false},
                                {"kbs", 330, 5, 30, 0, 0, 1, false},
                                {"sbs", 260, 5, 0, 15, 0, 1, false},
                                {"cbs1", 40, 5, 3, 0, 1000, 0, false},
                                {"cbs2", 20, 4, 3, 0, 1000, 0, false},
                                {"cbs", 40, 7, 20, -5, 0, 1, true},
                                {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                {"sh12", 30, 3, 5, -5, 1000, 0, false},
                                {"sh2", 0, 11, 0, 0, 1000, 0, true},
                                {"sh22", 150, 3, -10, 0, 0, 1, false},
                            },
                        .faces = {{"佩沃21", "bsface1"}, {"佩沃22", "bsface2"}, {"佩沃23", "bsface3"}},
                        .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt2"}, .die = {"snd_die"}},
                        .stats = {.speed = 10, .jumpPower = 16, .heavy = 3, .defenseType = 1}});
}

}  // namespace plainFighter
