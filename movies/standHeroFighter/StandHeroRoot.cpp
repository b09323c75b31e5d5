/*
 * Sets up the fighter's root: two frames, three faces and one form on the second frame with the
 * attack table and the statistics. The attack ids are the link to the other code: the hand boxes
 * and strikes of the character clip name them, so an id changed here must be changed there too.
 * For instance "cbs5" has power 0 and only launches, because the ultimate takes its summed damage
 * off separately.
 */
#include "StandHeroRoot.h"

#include "StandHeroClip.h"
#include "StandHeroLook.h"

namespace standHeroFighter {

// The stand's reset is only built here and runs with the form. It could not run in the
// constructor: the stand link reaches the root through shared_from_this, which throws until a
// shared pointer owns the object.
StandHeroRoot::StandHeroRoot() : FighterRoot(2) {
    // One look is built and kept for the three faces, as each call makes a new one.
    const kit::SketchLook look = StandHeroLook::look();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    form<StandHeroClip>(2, {.attacks =
                                {
                                    {"tk", 50, 2, 3, 0, 400, 0, false},    {"tz", 20, 0, 0, 0, 400, 0, true},
                                    {"tz2", 50, 3, 10, 10, 0, 1, false},   {"k1", 20, 2, 2, 0, 300, 0, false},
                                    {"k2", 30, 2, 8, 0, 400, 0, false},    {"k3", 60, 3, 2, 0, 600, 0, false},
                                    {"k32", 60, 3, 5, 0, 400, 0, false},   {"k4", 60, 3, 1, -7, 500, 0, false},
                                    {"kj1", 15, 0, 3, 0, 400, 0, true},    {"kj2", 110, 5, 10, -10, 0, 1, true},
                                    {"zh1", 60, 3, 2, 0, 400, 0, true},    {"zh12", 60, 3, 3, 0, 400, 0, false},
                                    {"zh13", 60, 3, 1, -7, 500, 0, false}, {"zh2", 90, 5, 0, -7, 400, 0, false},
                                    {"zh3", 15, 0, 0, 0, 400, 0, true},    {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                    {"sh12", 50, 3, 5, 0, 1000, 0, false}, {"sh2", 150, 5, 15, 0, 1000, 1, true},
                                    {"bs", 60, 3, 1, -7, 500, 0, true},    {"bs2", 5, 0, 0, 0, 500, 0, true},
                                    {"bs3", 100, 3, 15, 0, 500, 1, false}, {"sbs", 30, 2, 0, 2, 800, 0, false},
                                    {"cbs1", 3, 0, 0, 0, 1000, 0, true},   {"cbs2", 50, 3, 0, 0, 1000, 0, false},
                                    {"cbs3", 50, 3, 0, 0, 1000, 0, false}, {"cbs4", 50, 3, 0, 0, 2000, 0, false},
                                    {"cbs5", 0, 0, 15, -5, 0, 1, false},
                                },
                            .stats = {.speed = 10, .jumpPower = 16, .heavy = 3, .defenseType = 1},
                            // Frame 2 leaves the left limit's flag as it stood.
                            .then = stand.reset({.leftLine = false})});
}

}  // namespace standHeroFighter
