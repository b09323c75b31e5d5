/*
 * Registers all of the staff fighter's data in its constructor: first the face figure with its
 * named poses, then StaffClip as the form on frame 2, together with one record of attacks,
 * super-move faces and statistics. The attack ids are the link between this record and the clip,
 * whose hit boxes strike by id, so an id renamed here has to be renamed there too.
 */
#include "StaffRoot.h"

#include "StaffClip.h"
#include "StaffLook.h"

namespace staffFighter {

StaffRoot::StaffRoot() : FighterRoot(2) {
    // One figure is drawn in three poses, each under the string that selects it: ready is the
    // stance, win the raise and lose the slump.
    offerFace(StaffLook::figure(), {{"ready", StaffLook::stance()}, {"win", StaffLook::raise()}, {"lose", StaffLook::slump()}});
    // Attack rows are positional, so two swapped numbers still compile. Read tz as power 130,
    // hitType 3, hitx 5, hity 5, hurtTime 400 and hurtType 1, with isBreakDef false. The ninth
    // value, checkDirect, is written only in the three sbs rows, as false; the others leave it at
    // its default. Power may be 0, as in sh1, sh2, sbs and sbs0, and hity may be a fraction, as
    // -0.2 in zh13. The named parts must stay in the order their struct declares them: attacks,
    // faces, stats.
    form<StaffClip>(2, {.attacks =
                            {
                                // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef[, checkDirect]
                                {"tk", 10, 1, -5, -1, 400, 0, false},
                                {"tz", 130, 3, 5, 5, 400, 1, false},
                                {"tz2", 20, 1, 18, 22, 400, 0, false},
                                {"tz3", 20, 1, 15, -2, 800, 0, false},
                                {"tz4", 100, 7, 10, -3, 500, 1, false},
                                {"k1", 50, 1, 5, 0, 400, 0, false},
                                {"k2", 60, 3, 4, 0, 500, 0, false},
                                {"k3", 100, 6, 5, -9, 1000, 0, false},
                                {"k4", 10, 1, 10, 0, 500, 0, false},
                                {"k41", 100, 6, 10, -1, 700, 0, false},
                                {"kj1", 100, 5, 12, 0, 800, 0, true},
                                {"kj2", 10, 1, -3, 0, 600, 0, false},
                                {"kj22", 30, 1, 8, 0, 800, 0, false},
                                {"kj23", 20, 1, 0, 0, 700, 0, false},
                                {"kj24", 20, 1, 9, 0, 700, 0, false},
                                {"kj25", 20, 1, 9, 0, 700, 0, false},
                                {"zh1", 15, 1, 30, 0, 500, 0, false},
                                {"zh12", 120, 3, 10, 0, 600, 1, false},
                                {"zh13", 10, 3, 1, -0.2, 600, 0, true},
                                {"zh2", 60, 6, 6, 0, 600, 0, false},
                                {"zh21", 15, 1, 20, 0, 600, 0, false},
                                {"zh3", 10, 1, 5, -6, 500, 0, false},
                                {"zh32", 60, 3, 8, 0, 0, 1, false},
                                {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                {"sh12", 50, 3, 7, 0, 1000, 0, false},
                                {"sh2", 0, 11, 0, 0, 1000, 0, true},
                                {"sh21", 20, 4, 0, 0, 1000, 0, false},
                                {"sh22", 280, 3, 30, 0, 1000, 1, false},
                                {"bs1", 30, 2, 11, 0, 1000, 0, false},
                                {"bs2", 50, 2, 10, 0, 800, 1, false},
                                {"bs", 330, 3, 0, 10, 0, 1, true},
                                {"sbs", 0, 11, 0, -0.02, 2000, 0, true, false},
                                {"sbs0", 0, 0, 0, -0.02, 2000, 0, false, false},
                                {"sbs2", 250, 5, 0, -5, 0, 1, false, false},
                                {"cbs1", 20, 1, 5, 0, 1000, 0, false},
                                {"cbs2", 20, 1, 3, 0, 1000, 0, false},
                                {"cbs3", 10, 1, 0, -1, 2000, 0, false},
                                {"cbs4", 50, 3, 0, -50, 800, 0, true},
                                {"cbs", 500, 7, 2, -10, 800, 1, false},
                                {"yc", 10, 2, 0, -15, 500, 0, false},
                                {"yc1", 50, 5, 16, -15, 2000, 0, false},
                                {"yc2", 700, 3, 10, 10, 100, 1, true},
                                {"yc3", 200, 3, 0, 30, 1000, 0, true},
                            },
                        .faces = {{"归墨0", "bsface0"}, {"归墨1", "bsface1"}, {"归墨2", "bsface2"}, {"归墨3", "bsface3"}},
                        .stats = {.speed = 14, .jumpPower = 18, .heavy = 3, .defenseType = 0, .energy = 300}});
}

}  // namespace staffFighter
