/*
 * Holds the attack values of both forms and, in the constructor, binds each table to a root frame
 * along with that form's clip, faces, voices and statistics. Frame 2 is set up first in play, and
 * frame 3 follows when the sword clip's last step calls doWanKai. Because the second registration
 * lands on top of the first, the two tables are not independent.
 */
#include "TransformRoot.h"

#include "StormFormClip.h"
#include "SwordFormClip.h"
#include "TransformLook.h"

namespace transformFighter {

namespace {

// id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef; "sbs1" and "sbs2" also
// pass checkDirect true, the engine's default.
const std::vector<kit::Attack> swordTable{
    {"tk", 30, 1, 3, 6, 700, 0, false},      {"tz", 80, 3, 10, 10, 400, 1, false},    {"k1", 20, 1, 2, 0, 300, 0, false},
    {"k2", 30, 1, 6, 0, 700, 0, false},      {"k3", 50, 6, 3, 0, 400, 0, false},      {"k4", 40, 1, 2, 1, 500, 0, false},
    {"k5", 40, 6, 6, -7, 700, 0, false},     {"kj121", 40, 1, 4, 0, 500, 0, false},   {"kj122", 60, 6, 8, 0, 700, 0, false},
    {"kj21", 20, 1, 0, 0, 400, 0, false},    {"kj22", 20, 1, 0, 0, 400, 0, false},    {"kj23", 20, 1, 0, 0, 400, 0, false},
    {"kj24", 40, 6, -3, -2, 400, 1, true},   {"zh1", 20, 1, 2, 0, 300, 0, false},     {"zh12", 10, 1, 10, 0, 400, 0, false},
    {"zh2", 40, 6, 10, -10, 1000, 0, false}, {"zh21", 60, 6, 7, 10, 1000, 1, false},  {"zh31", 30, 10, 0, 0, 5000, 0, false},
    {"zh32", 60, 6, 1, -3, 500, 1, false},   {"sh1", 0, 11, 0, 0, 1900, 0, true},     {"sh12", 50, 6, 0, 0, 1500, 0, false},
    {"sh2", 0, 11, 0, 0, 1900, 0, true},     {"sh21", 170, 5, 30, -9, 1000, 1, false}, {"bs1", 10, 4, 3, 0, 300, 0, false},
    {"bs2", 100, 5, 10, -4, 1000, 1, true},  {"sbs1", 50, 4, 5, -5, 800, 0, false, true},   {"sbs2", 200, 7, 10, -8, 0, 1, false, true},
    {"cbs1", 10, 4, 4, 0, 1000, 0, true},    {"cbs2", 390, 7, 10, -10, 2000, 1, true},
};

// Ids shared with swordTable change their meaning once this table is registered: kj21 goes from
// power 20 to 190, and k2 from 30 to 60. An id such as k4 has no row here and stays at 40. Check
// both tables before reusing an id.
const std::vector<kit::Attack> stormTable{
    {"tk", 60, 2, 3, 6, 300, 0, false},      {"tz", 80, 3, 3, 5, 400, 0, false},      {"k1", 20, 1, 2, 0, 300, 0, false},
    {"k2", 60, 3, 3, 0, 400, 0, false},      {"k3", 60, 6, 2, -7, 500, 0, false},     {"kj1", 200, 3, 10, 0, 0, 1, false},
    {"kj2", 10, 11, 0, 0, 800, 0, true},     {"kj21", 190, 3, 15, 0, 0, 1, false},    {"zh1", 20, 1, 2, 0, 500, 0, false},
    {"zh11", 20, 2, -4, 0, 500, 0, false},   {"zh2", 60, 3, 10, 0, 0, 1, false},      {"sh1", 0, 11, 0, 0, 1000, 0, true},
    {"sh12", 50, 1, 5, 0, 1700, 0, false},   {"sh2", 0, 11, 0, 0, 1500, 0, true},     {"sh22", 50, 4, 6, -2, 1000, 0, false},
    {"sh222", 150, 7, 20, -4, 1000, 1, false}, {"zh3", 20, 1, 0, -5, 500, 0, false},  {"bs1", 30, 4, 6, 0, 800, 0, false},
    {"bs2", 130, 5, 10, 0, 0, 1, false},     {"sbs", 350, 3, 15, -15, 0, 1, false},   {"cbs", 500, 5, 50, 0, 0, 1, false},
};

}  // namespace

// The 3 covers the stop on frame 1 and the form frames 2 and 3 filled below. The offered portraits
// show the sword figure only; ready and win use its own key poses, while lose comes from the stock
// set.
TransformRoot::TransformRoot() : FighterRoot(3) {
    const kit::SketchLook look = TransformLook::sword();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    form<SwordFormClip>(2, {.attacks = swordTable,
                            .faces = {{"vexar1", "bsface1"}, {"vexar2", "bsface2"}, {"岚生4", "bsface4"}},
                            .voices = {.hurt = {"snd_hurt1", "snd_hurt2"}, .hurtFly = {"snd_hurt3"}, .die = {"snd_die"}},
                            .stats = {.speed = 10, .jumpPower = 16, .heavy = 3, .defenseType = 0}});
    // Two names may share a picture: 岚生2 and 岚生3 both show bsface3. The single voice snd_hurt1
    // serves hurt, hurtFly and die. Against the sword form, speed drops from 10 to 9 and jumpPower
    // from 16 to 15, while heavy rises from 3 to 4.
    form<StormFormClip>(3, {.attacks = stormTable,
                            .faces = {{"岚生1", "bsface4"}, {"岚生2", "bsface3"}, {"岚生3", "bsface3"}},
                            .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
                            .stats = {.speed = 9, .jumpPower = 15, .heavy = 4, .defenseType = 1}});
}

}  // namespace transformFighter
