/*
 * Assembles the playable character when the root is constructed: it offers the portrait poses,
 * then registers the clip together with its attack table, hurt voice and statistics. The table is
 * what gives the strikes their effect: a strike such as "cbs1atm" in the move art goes with the
 * row "cbs1" here. Art and table therefore have to be changed together, since the art holds only
 * frames and boxes while power, push and stun stand in the rows.
 */
#include "CinematicRoot.h"

#include "CinematicClip.h"
#include "CinematicLook.h"

namespace cinematicFighter {

// Some rows depend on the timing of the second finisher. "cbs3", "cbs4" and "cbs5" have power 0
// and hurtTime 9999, so they hold the opponent without wearing him down: "cbs4" strikes at frame
// 3044 and "cbs5" renews the hold at 3282, 238 frames later. A short hurtTime there could free him
// in the middle of the carry. "cbs6" ends it with power 1e20 against the 2000 HP given below. Each
// row with hurtTime 0 also has hurtType 1; keep the pair together when adding one.
CinematicRoot::CinematicRoot() : FighterRoot(2) {
    const kit::SketchLook look = CinematicLook::look();
    // The ready and win faces reuse the stance and raise poses of the moves, so editing either
    // pose changes the portrait too. Only the lose face comes from the stock set.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    form<CinematicClip>(2, {.attacks =
                                {
                                    {"tk", 30, 2, 1, -1, 300, 0, false},       {"tk1", 30, 2, 1, -3, 300, 0, false},
                                    {"tk2", 30, 3, 5, 8, 300, 1, false},       {"tz", 50, 10, 2, -2, 400, 0, false},
                                    {"tz1", 3, 2, 0, -1, 300, 0, true},        {"tz2", 10, 3, 8, -8, 600, 0, true},
                                    {"k1", 20, 2, 3, 0, 300, 0, false},        {"k2", 30, 3, 2, -1, 300, 0, false},
                                    {"k3", 40, 3, 6, -10, 600, 0, false},      {"k4", 50, 3, 25, 15, 300, 1, false},
                                    {"k5", 30, 3, 8, -3, 600, 0, false},       {"k6", 20, 5, 1, -5, 1000, 0, false},
                                    {"kj1", 100, 5, 8, 10, 0, 1, false},       {"kj2", 50, 3, 3, -2, 600, 0, true},
                                    {"kj22", 80, 7, 8, -1, 300, 1, false},     {"kj23", 80, 7, 5, 5, 300, 1, false},
                                    {"kj24", 40, 3, 5, 0, 400, 0, false},      {"kj25", 40, 3, 4, -7, 400, 0, false},
                                    {"zh1", 50, 10, 2, -2, 400, 0, false},     {"zh2", 10, 1, 0, 0, 300, 0, false},
                                    {"zh24", 80, 3, 8, -8, 300, 1, true},      {"zh21", 30, 2, 3, 0, 300, 0, false},
                                    {"zh22", 30, 2, 3, -1, 400, 0, false},     {"zh23", 60, 3, 5, -10, 0, 1, false},
                                    {"zh3", 5, 10, 0, 0, 900, 0, false},       {"zh34", 50, 3, 3, -1, 600, 0, true},
                                    {"zh35", 80, 3, 30, -3, 300, 1, true},     {"zh36", 5, 4, 3, 0, 300, 0, false},
                                    {"zh37", 50, 7, 50, 0, 300, 1, true},      {"zh38", 4, 4, 3, 0, 300, 0, false},
                                    {"zh31", 30, 2, 3, 0, 300, 0, false},      {"zh32", 30, 2, 3, 0, 500, 0, false},
                                    {"zh33", 60, 3, 10, 0, 0, 1, false},       {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                    {"sh12", 50, 3, 0, 0, 1000, 0, false},     {"sh13", 50, 3, 5, 0, 1000, 1, false},
                                    {"sh2", 0, 11, 0, 0, 1000, 0, true},       {"sh21", 80, 3, 10, 0, 1000, 1, false},
                                    {"bs", 50, 3, 2, -2, 1000, 0, true},       {"bs1", 50, 3, 15, -8, 9999, 0, true},
                                    {"bs2", 80, 3, 0, 0, 1000, 0, true},       {"bs3", 80, 7, 0, 0, 0, 1, true},
                                    {"kbs", 80, 3, 0, 0, 1000, 0, true},       {"sbs", 100, 3, 7, -1, 1000, 0, false},
                                    {"sbs2", 100, 10, 50, -5, 0, 1, false},    {"cbs1", 6, 4, 3, 0, 300, 0, true},
                                    {"cbs2", 6, 4, 3, 1, 300, 0, true},        {"cbs", 5, 10, 20, 0, 300, 1, true},
                                    {"cbs3", 0, 3, 50, 0, 9999, 0, true},      {"cbs4", 0, 3, 0, 0, 9999, 0, true},
                                    {"cbs5", 0, 10, 0, 0, 9999, 0, true},      {"cbs6", 1e20, 10, 0, -10, 0, 1, true},
                                    {"reflect", 1, 10, 8, 0, 1000, 0, false},  {"wallHitbox", 5, 5, -5, -2, 9999, 0, false},
                                    {"hitWall", 1, 10, -10, -10, 0, 1, true},
                                },
                            .voices = {.hurt = {"hurt2"}},
                            .stats = {.speed = 5, .jumpPower = 15, .heavy = 3, .defenseType = 1, .hp = 2000, .energy = 500}});
}

}  // namespace cinematicFighter
