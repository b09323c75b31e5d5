/*
 * Declares the opponent-mover to the engine as data, with no frame scripts written here. The
 * constructor offers the portraits and then describes the form on frame 2: the clip class, the
 * attack table and the statistics. A strike finds its row by id, so an id renamed here has to be
 * renamed where its hit box is made.
 */
#include "MoverRoot.h"

#include "MoverClip.h"
#include "MoverLook.h"

namespace moverFighter {

using L = MoverLook;

MoverRoot::MoverRoot() : FighterRoot(2) {
    // The portraits reuse the clip's figure and key poses, so a change to stance, raise or slump
    // changes the matching face too.
    offerFace(L::figure(), {{"ready", L::stance()}, {"win", L::raise()}, {"lose", L::slump()}});
    // Rows are filled by position, so the order in the column comment must hold. The "k1" row
    // reads as power 40, hitType 3, push 4 across and -2 down, hurtTime 550, hurtType 0 and
    // isBreakDef false; two swapped numbers would still compile.
    form<MoverClip>(2, {.attacks =
                            {
                                // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                                {"tz1", 50, 5, 3, 0, 550, 1, true},
                                {"k1", 40, 3, 4, -2, 550, 0, false},
                                {"k21", 1, 10, 0, 0, 550, 0, false},
                                {"k29", 1, 10, 0, 0, 550, 0, false},
                                {"k2", 40, 5, 0, 0, 550, 0, true},
                                {"k3", 40, 3, 3, -4, 600, 0, true},
                                {"k4", 10, 3, -2, -1, 850, 0, false},
                                {"k41", 10, 3, 4, 0.4, 550, 0, false},
                                {"k421", 1, 10, 0, 0, 550, 0, false},
                                {"k42", 90, 7, 3, 10, 550, 1, true},
                                {"kj1", 65, 3, 12, -4, 600, 0, true},
                                {"kj2", 40, 3, 4, -2, 1400, 0, false},
                                {"kj23", 80, 10, 0, 10, 700, 1, false},
                                {"z111", 40, 3, 5, 0, 500, 0, false},
                                {"kj221", 40, 5, 0, 0, 600, 0, false},
                                {"z21", 70, 10, -20, 0, 300, 1, false},
                                {"z22", 70, 10, 10, 0, 300, 1, false},
                                {"z32", 10, 3, 4, 4, 500, 0, true},
                                {"z33", 70, 7, 3, 10, 10000, 1, true},
                                {"z34", 1, 12, 0, 0, 1, 0, true},
                                {"s1", 10, 11, 0, 0, 550, 0, true},
                                {"s13", 30, 5, 4, -2, 550, 0, false},
                                {"s3", 80, 5, 50, 0, 550, 1, false},
                                {"bs1", 20, 1, 1, 0, 550, 0, false},
                                {"sbs11", 50, 3, 5, 0, 500, 0, false},
                                {"cbs1", 10, 4, 0, 0, 2000, 0, false},
                                {"cbs2", 100, 5, 8, -2, 500, 1, true},
                            },
                        .stats = {.speed = 10, .jumpPower = 13, .heavy = 3, .defenseType = 1}});
}

}  // namespace moverFighter
