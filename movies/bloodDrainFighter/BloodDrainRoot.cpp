/*
 * Sets the fighter up as the root is built: it offers the poses for its face, then registers one
 * form with the attack records, the statistics and the closing step that puts the drain's flags
 * and the stand counter back. The records work by id: the blows in the character clip's tables
 * carry the same ids, so renaming one means changing both sides. Some numbers are repeated
 * elsewhere too, such as the speed of 13, which the victim clip of the drain gives back to its
 * owner.
 */
#include "BloodDrainRoot.h"

#include "BloodDrainClip.h"
#include "BloodDrainLook.h"

namespace bloodDrainFighter {

// The catches `sh1`, `sh2` and `OP` have power 0 and leave the harm to their follow-ups, as `sh2`
// does to `sh22` with 150. Among the ids listed twice only `cbs3` and `cbs4` differ, 200 and then
// 100, so the later rows are the ones to tune. Blows that repeat have small powers, because they
// add up: `kj22` has 2 and is given 18 repeats in the clip's table, 36 in all before any scaling.
BloodDrainRoot::BloodDrainRoot() : FighterRoot(2) {
    const kit::SketchLook look = BloodDrainLook::look();
    // Offered before the form is registered, from a look built only for this. `lose` has no pose
    // of the fighter's own and takes the stock one.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef; registered in this order,
    // the ultimate's records twice (the second registration stands).
    form<BloodDrainClip>(2, {.attacks =
                                 {
                                     {"tk", 30, 2, 2, 6, 300, 0, false},       {"tk2", 100, 3, 5, 8, 300, 1, false},
                                     {"tz", 80, 3, 5, 8, 1000, 0, false},      {"k1", 30, 2, 3, 0, 300, 0, false},
                                     {"k2", 20, 2, 1, 0, 400, 0, false},       {"k22", 20, 2, 3, 0, 400, 0, false},
                                     {"k3", 40, 3, 6, 0, 600, 0, false},       {"k4", 40, 3, 5, -1, 400, 0, false},
                                     {"k5", 50, 5, 10, 0, 600, 1, false},      {"kj1", 10, 2, 4, 0, 300, 0, false},
                                     {"kj12", 50, 3, 3, -5, 1000, 0, false},   {"kj122", 100, 3, 0, 0, 0, 1, true},
                                     {"kj13", 60, 0, 8, -5, 0, 1, false},      {"kj2", 30, 3, 5, 0, 500, 0, true},
                                     {"kj22", 2, 2, 2, 0, 700, 0, false},      {"kj23", 100, 3, 0, 0, 0, 1, true},
                                     {"zh1", 60, 3, 3, 0, 500, 0, true},       {"zh12", 60, 2, 6, 0, 300, 0, false},
                                     {"zh13", 60, 3, 3, 0, 300, 0, true},      {"zh14", 80, 3, 8, -8, 300, 1, true},
                                     {"zh2", 60, 6, 5, 0, 300, 1, false},      {"zh22", 100, 6, 5, 0, 300, 1, true},
                                     {"zh2_timeHalted", 10, 2, 0, 0, 300, 0, false},
                                     {"zh3", 60, 6, 5, 0, 300, 1, false},      {"zh32", 100, 6, 5, 0, 300, 1, true},
                                     {"sh1", 0, 11, 0, 0, 1000, 0, true},      {"sh12", 50, 3, 5, 0, 1000, 0, false},
                                     {"sh2", 0, 11, 0, 0, 1000, 0, true},      {"sh22", 150, 6, 10, -10, 0, 1, false},
                                     {"bs1", 80, 5, 5, 0, 1000, 0, false},     {"bs", 1.6, 2, 2, 0, 1000, 0, false},
                                     {"bs_timeHalted", 280, 3, 0, 0, 1000, 0, false},
                                     {"bs_timeHalted2", 0, 0, 0, 0, 1000, 1, false},
                                     {"sbs", 250, 6, 0, 0, 1000, 1, false},    {"cbs", 100, 5, 0, 0, 10000, 0, false},
                                     {"cbs2", 1, 2, 0, 0, 10000, 0, false},    {"cbs3", 200, 3, 0, 0, 10000, 0, false},
                                     {"cbs4", 200, 7, 4, -12, 10000, 1, false}, {"OP", 0, 0, 0, 0, 80000, 0, true},
                                     {"OP2", 100, 5, 0, 0, 80000, 0, false},   {"OP3", 12, 2, 0, 0, 10000, 0, false},
                                     {"OP4", 200, 3, 20, -15, 10000, 1, false}, {"lianda", 10, 2, 0, 0, 300, 0, false},
                                     {"lianda2", 10, 3, 0, 0, 300, 0, false},  {"sbs", 250, 6, 0, 0, 1000, 1, false},
                                     {"cbs", 100, 5, 0, 0, 10000, 0, false},   {"cbs2", 1, 2, 0, 0, 10000, 0, false},
                                     {"cbs3", 100, 3, 0, 0, 10000, 0, false},  {"cbs4", 100, 7, 4, -12, 10000, 1, false},
                                     {"vantoreda", 1, 0, 0, 0, 0, 1, true},
                                 },
                             .stats = {.speed = 13, .jumpPower = 16, .heavy = 3, .defenseType = 1},
                             .then = kit::seq(xidaole.set(false), xixue.set(false), zh2.set(0))});
}

}  // namespace bloodDrainFighter
