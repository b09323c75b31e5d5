/*
 * Joins the fighter's look, attack table and character clip. The constructor offers the faces
 * first and then sets up the form with the attacks and statistics. Attack ids tie the table to the
 * hit boxes, both those in the move tables and those inside effect clips, such as "u3" and "cbs3".
 */
#include "GuardCrushRoot.h"

#include "GuardCrushClip.h"
#include "GuardCrushLook.h"

namespace guardCrushFighter {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Rows go by position: "tk7" has power 30, hitx 80, hity -3, hurtTime 800 and
// hurtType 1. Only "u3" and "kt1" set isBreakDef.
const std::vector<kit::Attack>& GuardCrushRoot::attacks() {
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef. Kind 0 names no hit
    // kind: those hits show no engine spark and the guard falls back to defence effect 5;
    // the clip's own sparks show them.
    static const std::vector<kit::Attack> table{
        {"tk", 20, 0, 3, 0, 300, 0, false},      {"tk2", 20, 0, 3, 2, 300, 0, false},     {"tk3", 25, 0, 4, 0, 300, 0, false},
        {"tk4", 20, 0, 4, 0, 300, 0, false},     {"tk5", 20, 0, 3, 0, 300, 0, false},     {"tk6", 30, 0, 8, -16, 800, 0, false},
        {"tk7", 30, 0, 80, -3, 800, 1, false},   {"tz", 50, 0, 5, 6, 800, 1, false},      {"k1", 20, 0, 3, 0, 200, 0, false},
        {"k2", 20, 0, 4, 0, 200, 0, false},      {"k3", 25, 0, 4, 0, 200, 0, false},      {"k4", 20, 0, 4, 0, 200, 0, false},
        {"k5", 20, 0, 4, 0, 100, 0, false},      {"k6", 30, 0, 8, 0, 200, 0, false},      {"sj", 80, 6, 0, -10, 100, 0, false},
        {"sj_1", 0, 0, 0, 0, 600, 0, false},     {"sj_2", 45, 0, 4, -7, 300, 0, false},   {"sj_tk2", 10, 0, 2, 0, 200, 0, false},
        {"wj", 60, 0, 10, -3, 200, 0, false},    {"u1", 60, 0, 6, -5, 200, 0, false},     {"u2", 50, 0, 3, -5, 200, 0, false},
        {"u3", 80, 6, 5, -20, 500, 1, true},     {"su1", 90, 0, 5, -5, 300, 1, false},    {"wu1", 50, 0, 3, -3, 300, 0, false},
        {"wu2", 10, 0, 0, 0, 300, 0, false},     {"wu_4", 60, 0, 10, -3, 200, 1, false},  {"kt1", 20, 11, 0, 0, 2000, 0, true},
        {"kt2", 60, 0, 5, -3, 2600, 0, false},   {"bs", 20, 0, 0, 0, 200, 0, false},      {"bs2", 80, 0, 10, 0, 2000, 0, false},
        {"kbs", 170, 0, 6, 10, 200, 1, false},   {"si_1", 30, 0, 5, 0, 6000, 0, false},   {"cbs", 10, 0, 0, 0, 6000, 0, false},
        {"cbs1", 50, 0, 0, 0, 6000, 0, false},   {"cbs2", 50, 0, 0, 0, 6000, 0, false},   {"cbs3", 80, 0, 0, -50, 6000, 0, false},
        {"cbs6", 150, 0, 0, 0, 6000, 1, false},
    };
    return table;
}

GuardCrushRoot::GuardCrushRoot() : FighterRoot(2) {
    const kit::SketchLook look = GuardCrushLook::look();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // Speed 10 equals the value the stand restores on its first frame after the walk's 13 or the
    // run's 15; change both together.
    form<GuardCrushClip>(2, {.attacks = attacks(), .stats = {.speed = 10, .jumpPower = 15, .heavy = 3, .defenseType = 0}});
}

}  // namespace guardCrushFighter
