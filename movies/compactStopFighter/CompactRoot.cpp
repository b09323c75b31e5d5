/*
 * Describes the fighter to the engine in a single constructor: first the three faces drawn from
 * one figure, then the one form with its attacks, super-move faces, voices and statistics.
 * Everything is handed to the FighterRoot base, and nothing is kept here. The strings are the
 * links to the other classes: attack ids are used by the strikes and boxes, and face names by the
 * movie.
 */
#include "CompactRoot.h"

#include "CompactClip.h"
#include "CompactLook.h"

namespace compactStopFighter {

using L = CompactLook;

// The base is given 2 frames and the form is placed on frame 2, so the two numbers have to stay in
// step.
CompactRoot::CompactRoot() : FighterRoot(2) {
    // The poses are those of the clip itself: stand uses the stance, win ends raised and lose ends
    // slumped.
    offerFace(L::figure(), {{"ready", L::stance()}, {"win", L::raise()}, {"lose", L::slump()}});
    // Each row follows the column order given below, and the last column may be left out: "sbs"
    // and "sbs2" alone set checkDirect, to false. A row is known by its id, so "tz" here must
    // match the box name in DiveBlast. The push can be fractional or negative, as 17.5 for "kick"
    // and -5 for "k3". In the face pairs the second string is the name registered by
    // CompactStopFighterMovie, so "岚生3" leads to "bsface3".
    form<CompactClip>(2, {.attacks =
                              {
                                  // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef, checkDirect
                                  {"tk", 150, 3, 5, 0, 300, 0, true},
                                  {"air", 200, 5, 10, 0, 300, 1, true},
                                  {"tz", 200, 7, 10, -10, 400, 1, true},
                                  {"k1", 50, 6, 5, 0, 400, 0, true},
                                  {"k2", 10, 1, 8, 0, 600, 0, true},
                                  {"I1", 10, 4, 3, 0, 600, 0, true},
                                  {"WI1", 5, 4, 0, -4, 600, 0, true},
                                  {"I2", 30, 5, 3, 0, 600, 1, true},
                                  {"WI2", 80, 5, 0, -35, 600, 1, true},
                                  {"yiv", 25, 2, 8, 0, 600, 0, true},
                                  {"kick", 25, 4, 17.5, 0, 600, 0, true},
                                  {"dap", 25, 4, 3, 0, 600, 0, true},
                                  {"dapp", 150, 9, 3, 0, 600, 1, true},
                                  {"yiva", 100, 3, 8, 0, 600, 1, true},
                                  {"kicku", 150, 5, 17.5, 0, 600, 1, true},
                                  {"k3", 50, 6, -5, 0, 400, 1, true},
                                  {"k4", 50, 3, 5, -7, 500, 0, false},
                                  {"kj1", 100, 5, 8, -1, 0, 1, true},
                                  {"kj2", 10, 2, 3, 0, 200, 0, false},
                                  {"kj22", 20, 2, 5, 0, 400, 0, false},
                                  {"kj23", 20, 2, 3, 0, 300, 0, false},
                                  {"kj24", 40, 3, 5, 0, 400, 0, false},
                                  {"kj25", 40, 3, 4, -7, 400, 0, false},
                                  {"zh1", 20, 1, 3, 0, 300, 0, false},
                                  {"zh2", 20, 1, 5, 0, 300, 0, false},
                                  {"zh3", 30, 1, 10, -7, 500, 0, false},
                                  {"zh32", 60, 3, 8, 0, 0, 1, false},
                                  {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                  {"sh12", 50, 3, 5, 0, 1000, 0, false},
                                  {"sh2", 0, 11, 0, 0, 1000, 0, true},
                                  {"sh21", 20, 4, 0, 0, 1000, 0, false},
                                  {"sh22", 20, 4, -10, 0, 1000, 1, false},
                                  {"bs1", 10, 4, 10, 0, 1000, 0, false},
                                  {"bs3", 30, 4, 0, 0, 800, 0, false},
                                  {"bs", 100, 5, 10, 0, 0, 1, true},
                                  {"sbs", 30, 2, 0, 2, 800, 0, false, false},
                                  {"sbs2", 30, 1, 10, 0, 0, 1, false, false},
                                  {"cbs1", 15, 1, 0, 0, 1000, 0, false},
                                  {"cbs2", 20, 1, 0, -10, 2000, 0, false},
                                  {"cbs3", 30, 4, 0, 10, 1000, 0, true},
                                  {"cbs", 200, 5, 20, 0, 0, 1, false},
                              },
                          .faces = {{"mekavo", "mekavo"}, {"sivomet", "sivomet"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}},
                          .voices = {},
                          .stats = {.speed = 8, .jumpPower = 15, .heavy = 3, .defenseType = 1}});
}

}  // namespace compactStopFighter
