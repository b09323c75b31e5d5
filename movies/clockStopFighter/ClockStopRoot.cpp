/*
 * Sets up the fighter when its root is built: the portraits first, then the single form with its
 * attacks, statistics and clip name. The attack ids are the link to the hit boxes: "kj24" here
 * gives the power and push of the box "kj24" in the cleaving wave, so an id has to be renamed in
 * both places.
 */
#include "ClockStopRoot.h"

#include "ClockStopClip.h"
#include "ClockStopLook.h"

namespace clockStopFighter {

// The 2 given to the base and the 2 given to the form are the same form frame and have to change
// together. A row such as "kj24" reads as power 70, hit type 3, push 17 across and 0 down, hurt
// time 500, hurt type 0, not breaking a guard.
ClockStopRoot::ClockStopRoot() : FighterRoot(2) {
    const kit::SketchLook look = ClockStopLook::look();
    // "ready" and "win" reuse the clip's own stance and raise; the look has no losing pose of its
    // own, so "lose" comes from the stock set.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef. The time stop asks for
    // a release hit "shitingzx" that the table leaves out: it finds none and deals nothing.
    form<ClockStopClip>(2, {.attacks =
                                {
                                    {"tk", 30, 2, 3, 6, 300, 0, false},         {"k1", 150, 3, 10, -2, 300, 1, true},
                                    {"k12", 3, 7, 13, -2, 300, 1, true},        {"k13", 300, 10, 0, 0, 300, 0, true},
                                    {"kj12", 250, 7, 20, -2, 300, 1, true},     {"xi", 10, 11, 2, -2, 1000, 0, true},
                                    {"kj21", 10, 10, 0, -1, 1000, 0, false},    {"kj22", 20, 4, 13, 0, 500, 0, false},
                                    {"kj24", 70, 3, 17, 0, 500, 0, false},      {"kj25", 70, 3, 17, 0, 500, 1, false},
                                    {"fj12", 100, 3, 17, 0, 0, 1, false},       {"fj13", 1, 10, 0, 0, 555, 0, false},
                                    {"z1", 200, 7, 20, -2, 300, 1, false},      {"z22", 20, 11, 0, 0, 300, 0, true},
                                    {"z23", 200, 7, 12, -3, 300, 1, false},     {"s1", 20, 11, 0, 0, 300, 0, true},
                                    {"s2", 50, 5, 6, 0, 600, 0, true},          {"s3", 100, 10, 30, 0, 600, 1, true},
                                    {"sb1", 30, 0, 0, 0, 500, 0, true},         {"sbs12", 90, 7, 8, -1, 600, 0, true},
                                    {"sbs13", 100, 7, 7, -1, 600, 1, true},     {"cbs11", 10, 11, 0, 0, 4000, 0, true},
                                    {"m", 10, 10, 0, 0, 3000, 0, true},         {"cbs123", 10, 10, 0, 0, 3000, 0, true},
                                    {"cbs13", 10000, 7, 30, -4, 600, 1, true},
                                },
                            .stats = {.speed = 7, .jumpPower = 13, .heavy = 3, .defenseType = 1, .hp = 1800, .energy = 400},
                            .clip = "mc1"});
}

}  // namespace clockStopFighter
