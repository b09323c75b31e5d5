/*
 * Hands the base root the portraits and the one form that makes the fighter playable. The attack
 * ids are the link to the clips: a hit box names an id, its row here gives the blow's numbers, and
 * a carry script may wait for the same id. Skill 1 shows the chain: its "kj1" box, on move frames
 * 9 to 12, has power 10, and its later "kj12" box has power 40.
 */
#include "WaterSwordRoot.h"

#include "WaterSwordClip.h"
#include "WaterSwordLook.h"

namespace waterSwordFighter {

// The form's frame 2 goes with the 2 given to the base, so change them together.
WaterSwordRoot::WaterSwordRoot() : FighterRoot(2) {
    // Kept in a local so that the figure and the poses come from one look, built once.
    const kit::SketchLook look = WaterSwordLook::look();
    // The ready and win portraits use the look's own poses, while the lose pose comes from the
    // stock set made for the same build. In the table below, a new hit box id needs its own row,
    // and the values must keep the order of the columns named there.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef; "kzbs" is of kind 0,
    // which names no hit kind: it hurts without a spark.
    form<WaterSwordClip>(2, {.attacks =
                                 {
                                     {"tk", 80, 8, 6, -4, 300, 1, false},    {"tz1", 15, 1, 0, 0, 300, 0, false},
                                     {"tz", 40, 5, 3, -4, 400, 0, false},    {"k1", 30, 1, 3, 0, 300, 0, false},
                                     {"k2", 40, 1, 4, 0, 400, 0, false},     {"k3", 50, 3, 3, 0, 300, 0, false},
                                     {"k4", 40, 6, 4, -5, 300, 0, false},    {"kj12", 40, 8, 0, 0, 300, 0, false},
                                     {"kj1", 10, 4, 0, 0, 300, 0, false},    {"kj2", 60, 6, 4, -6, 300, 0, false},
                                     {"kj21", 10, 1, 0, 0, 300, 0, false},   {"kj22", 80, 5, 4, -6, 300, 1, false},
                                     {"zh1", 100, 6, 6, 0, 300, 1, false},   {"zh2", 80, 6, 0, 0, 450, 0, false},
                                     {"zh3", 10, 4, 0, 0, 400, 0, false},    {"zh31", 60, 5, 6, -6, 400, 1, true},
                                     {"sh1", 20, 11, 0, 0, 1000, 0, true},   {"sh12", 60, 3, 4, 0, 600, 0, false},
                                     {"sh2", 180, 6, 7, 0, 1000, 1, true},   {"bs1", 100, 8, 0, 0, 600, 0, false},
                                     {"bs", 200, 5, 0, 8, 600, 1, true},     {"kzbs", 200, 0, 0, 0, 600, 1, true},
                                     {"cbs2", 50, 1, 3, 0, 600, 0, false},   {"cbs1", 50, 6, 4, 0, 3000, 0, true},
                                     {"cbs", 300, 5, 6, -8, 1000, 1, true},  {"zjbs1", 50, 7, 0, 0, 2000, 0, true},
                                     {"zjbs2", 20, 1, 2, 0, 2000, 0, true},  {"zjbs3", 50, 6, 8, 0, 2000, 0, true},
                                     {"zjbs4", 60, 6, 0, 0, 2000, 0, true},  {"zjbs", 400, 7, 6, 0, 2000, 1, true},
                                 },
                             .faces = {{"苍汐丸1", "bsface1"}, {"苍汐丸2", "bsface2"}},
                             .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
                             .stats = {.speed = 11, .jumpPower = 15, .heavy = 3, .defenseType = 0}});
}

}  // namespace waterSwordFighter
