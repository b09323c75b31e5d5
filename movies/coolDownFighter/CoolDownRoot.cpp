/*
 * Sets up the fighter's root in its constructor: it offers the face poses, then registers the form
 * on frame 2 with the attack table and the statistics. The attack ids tie the table to the clip,
 * so an id changed in one has to change in the other.
 */
#include "CoolDownRoot.h"

#include "CoolDownFighterClip.h"
#include "CoolDownLook.h"

namespace coolDownFighter {

// The 2 passed to the base is the frame count and has to reach the form's frame, which is also 2.
// Table rows are positional, so swapped numbers still compile: in "sbs12", 30 is the power, 10 the
// hit type, 20 and -20 are hitx and hity, 100 is the hurt time, 1 the hurt type, and true makes it
// break defence.
CoolDownRoot::CoolDownRoot() : FighterRoot(2) {
    const kit::SketchLook look = CoolDownLook::look();
    // The three poses come from the same look as the figure; the losing one is a stock pose made
    // from the same build.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    form<CoolDownFighterClip>(2, {.attacks =
                                      {
                                          {"tk12", 30, 6, 1, 5, 500, 0, false},   {"k1", 30, 1, -1, 1, 400, 0, false},
                                          {"k2", 30, 1, 4, -1, 400, 0, false},    {"k31", 15, 1, 8, 0, 400, 0, false},
                                          {"k32", 15, 1, 0, 0, 400, 0, false},    {"k42", 60, 5, 6, -1, 400, 1, false},
                                          {"kj10", 10, 11, 0, 0, 800, 0, true},   {"kj11", 10, 10, 0, 0, 2000, 0, false},
                                          {"kj12", 60, 8, 0, 0, 2000, 0, false},  {"kj21", 10, 10, 0, 0, 1000, 0, false},
                                          {"kj22", 10, 10, 0, 0, 5000, 0, true},  {"kj25", 300, 10, 1, 0, 0, 1, true},
                                          {"z11", 20, 4, 1, 0, 600, 0, false},    {"z12", 50, 9, 3, 0, 500, 0, false},
                                          {"z21", 50, 7, 4, -5, 600, 0, false},   {"z22", 50, 7, -8, -5, 600, 0, false},
                                          {"z23", 60, 7, 4, -1, 600, 1, false},   {"z31", 15, 4, 0, -1, 500, 0, false},
                                          {"z32", 15, 4, 0, 0, 500, 0, false},    {"s11", 10, 11, 0, 0, 500, 0, true},
                                          {"s12", 30, 3, 6, 0, 500, 0, false},    {"bs11", 30, 1, 2, 0, 500, 0, true},
                                          {"bs12", 20, 1, 2, 0, 500, 1, true},    {"sbs11", 20, 10, 0, 0, 1000, 0, true},
                                          {"sbs12", 30, 10, 20, -20, 100, 1, true}, {"cbs11", 999999, 10, 0, 0, 1000, 0, true},
                                      },
                                  .stats = {.speed = 10, .jumpPower = 13, .heavy = 3, .defenseType = 1}});
}

}  // namespace coolDownFighter
