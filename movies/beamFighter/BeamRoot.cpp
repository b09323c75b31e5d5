/*
 * Sets up the fighter's root in its constructor: the faces it offers, the step that clears `j`,
 * and the form that ties the character clip to its attack data. The constructor only records the
 * frame work; the step runs when its frame plays. Box names in the character clip and in the clips
 * it sends out lead back to the attack table here, so names and rows have to be changed together.
 */
#include "BeamRoot.h"

#include "BeamClip.h"
#include "BeamLook.h"

namespace beamFighter {

BeamRoot::BeamRoot() : FighterRoot(2) {
    const kit::SketchLook look = BeamLook::look();
    // The look has no defeat pose of its own, so "lose" comes from the stock set, which is made
    // from the same build.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // A step for frame 1, not a call made now. The character clip's field `j` goes by the same
    // name on its root, and its check for 3 at frame 419 starts from this 0.
    at(1, j.set(0));
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef. "kj1" and "cbs" keep
    // their hurt time of 0: only hits of kind 1 are raised to the least.
    form<BeamClip>(2, {.attacks =
                           {
                               {"tk", 15, 2, 2, 1, 600, 0, false},          {"sb2atm", 60, 5, 10, -10, 800, 1, true},
                               {"wj11atm", 30, 4, 3, 3, 1000, 0, false},    {"wi1atm", 200, 6, 10, -10, 1000, 1, true},
                               {"wj21atm", 100, 5, 15, 50, 1000, 1, true},  {"su22atm", 50, 6, 3, 0, 1000, 0, false},
                               {"su222atm", 10, 1, -8, 0, 600, 0, false},   {"SU2atm", 60, 8, 10, -2, 2000, 0, false},
                               {"si1atm", 25, 4, 0.5, 0, 600, 0, true},     {"wuatm", 15, 4, 0.5, -2, 600, 0, false},
                               {"wu2atm", 50, 5, 8, -8, 1000, 1, true},     {"si2atm", 200, 5, 50, -10, 2000, 1, true},
                               {"su2atm", 30, 6, 5, 0, 600, 0, false},      {"gx1atm", 30, 4, 0.5, 0, 600, 0, false},
                               {"move_mc", 10, 4, 0.5, -1, 600, 0, false},  {"gx2atm", 110, 5, 10, -10, 1000, 1, true},
                               {"tk1", 30, 2, 0, 0, 600, 0, false},         {"tz", 50, 3, 3, 5, 400, 0, false},
                               {"kuatm", 70, 5, 5, 2, 800, 1, false},       {"k1", 20, 2, 3, 0, 300, 0, false},
                               {"k2", 30, 4, 2, 1, 600, 0, false},          {"k3", 20, 2, 0, -3, 600, 0, false},
                               {"k4", 15, 2, 1, -1, 1000, 0, false},        {"k6", 20, 3, 10, -5, 1000, 0, true},
                               {"k7", 80, 5, 7, -7, 1000, 1, true},         {"kj1", 100, 5, 8, -1, 0, 1, false},
                               {"kj2", 10, 2, 3, 0, 200, 0, false},         {"hdxatm", 30, 6, 5, -5, 700, 1, false},
                               {"zh2", 20, 1, 5, 0, 300, 0, false},         {"zh3", 30, 1, 10, -7, 500, 0, false},
                               {"sh1", 0, 11, 0, 0, 1000, 0, true},         {"sh12", 50, 3, 5, 0, 1000, 0, false},
                               {"sh2", 0, 11, 0, 0, 1000, 0, true},         {"sh21", 20, 4, 0, 0, 1000, 0, false},
                               {"bs", 10, 4, 10, 0, 1000, 0, false},        {"sbs", 30, 2, 0, 2, 800, 0, false},
                               {"kj1atm", 40, 6, 3, 0, 300, 0, false},      {"kj3atm", 30, 1, 0, 0, 600, 0, false},
                               {"cbs2", 20, 1, 0, -10, 2000, 0, false},     {"at1atm", 10, 11, 0, 0, 600, 0, true},
                               {"at2atm", 20, 3, 3, -3, 600, 0, true},      {"at3atm", 30, 6, 5, -5, 800, 1, true},
                               {"cbs3", 30, 4, 0, 10, 1000, 0, false},      {"cbs", 200, 5, 20, 0, 0, 1, false},
                           },
                       .faces = {{"赫诺1", "bsface1"}},
                       .stats = {.speed = 7, .jumpPower = 15, .heavy = 3, .defenseType = 1}});
}

}  // namespace beamFighter
