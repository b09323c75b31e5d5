/*
 * Supplies the numbers and names behind both forms of the fighter and registers them. Two tables
 * give each attack id its power, hit type and hurt time; the constructor offers the ready, win and
 * lose poses and attaches one table to each character clip. A hit box and its row are paired by
 * name: the second clip strikes with "k1atm" and the row is "k1", so an id renamed here must be
 * renamed in the clip as well. The tables are file-wide constants filled during static
 * initialisation, so a root has to be constructed after that.
 */
#include "KnifeRoot.h"

#include "KnifeFirstClip.h"
#include "KnifeLook.h"
#include "KnifeSecondClip.h"

namespace knifeStopFighter {

namespace {

// id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
const std::vector<kit::Attack> firstTable{
    {"tk", 30, 2, 2, -2, 300, 0, false},
    {"tz", 80, 3, 2, 5, 300, 1, false},
    {"k1", 40, 2, 3, 0, 300, 0, false},
    {"k2", 50, 2, 2, 0, 300, 0, false},
    {"k22", 50, 3, 2, 0, 300, 0, false},
    {"k3", 70, 3, 3, 0, 300, 0, false},
    {"k4", 70, 2, 4, -3, 600, 0, false},
    {"k5", 70, 5, 8, -5, 600, 1, true},
    {"kj1", 40, 11, 0, 0, 500, 0, true},
    {"kj12", 40, 5, 2, 0, 800, 0, true},
    {"kj13", 80, 3, 8, -3, 500, 1, true},
    {"kj2", 30, 2, 0.5, -0.3, 500, 0, false},
    {"kj22", 80, 3, 8, -8, 100, 1, true},
    {"kj2yc", 16, 2, 0.1, 0, 500, 0, false},
    {"kj2yc1", 12, 2, 0.1, 0, 800, 0, false},
    {"kj2yc2", 80, 3, -12, -5, 500, 1, true},
    {"zh1", 80, 1, 2, -2, 300, 0, false},
    {"zh12", 80, 6, 4, -2, 300, 1, false},
    {"fd", 80, 1, 4, -2, 300, 1, false},
    {"zh2", 5, 0, 0, 0, 600, 0, false},
    {"zh22", 50, 0, 8, -3, 600, 1, false},
    {"zh23", 50, 8, 5, 0, 600, 0, false},
    {"zh3", 80, 3, 1, -5, 400, 0, false},
    {"zh32", 8, 2, 0.1, 0, 500, 0, false},
    {"zh33", 80, 3, 10, -5, 400, 1, true},
    {"sh1", 0, 11, 0, 0, 1000, 0, true},
    {"sh12", 50, 3, 3, 0, 1000, 0, false},
    {"sh2", 0, 11, 0, 0, 1000, 0, true},
    {"bs", 8, 2, 3, 0, 1000, 0, false},
    {"bs2", 10, 2, 3, 0, 1000, 0, false},
    {"bs3", 140, 3, 14, -5, 0, 1, true},
    {"sbs", 250, 5, 3, -8, 0, 1, false},
    {"cbs1", 40, 3, 2, 0, 300, 0, false},
    {"cbs2", 20, 2, 0, 0, 400, 0, false},
    {"cbs3", 20, 2, 1.5, -2, 600, 0, false},
    {"cbs4", 40, 8, 0, 0, 600, 0, false},
    {"cbs5", 4, 2, 0.2, 0, 400, 0, false},
    {"cbs6", 40, 3, 2, 0, 600, 0, false},
    {"cbs7", 40, 2, -1, 0, 400, 0, false},
    {"cbs8", 40, 3, 2, 0, 1400, 0, false},
    {"cbs9", 6, 2, 4, 0, 400, 0, false},
    {"cbs10", 6, 3, 2, 0, 1000, 0, false},
    {"nsk", 80, 3, 2, 0, 10000, 0, false},
    {"nsk0", 0, 0, 0, 0, 7000, 0, false},
    {"nsk2", 10, 2, 0, 0, 600, 0, false},
    {"nsk3", 100, 3, 20, -8, 300, 1, true},
};

// An id found in both tables has its own numbers in each: "sbs" has power 250 in the first form
// and 100 here, where "sbs2" follows with 300. A row of power 0 can catch and leave the damage to
// a later one, as "sh1" does for "sh12" with its 50.
const std::vector<kit::Attack> secondTable{
    {"tk", 30, 3, 2, 6, 300, 1, false},
    {"tz", 10, 2, 0, 0, 300, 0, false},
    {"k1", 40, 3, 1, 0, 300, 0, false},
    {"k2", 50, 3, 2, 0, 400, 0, false},
    {"k3", 70, 3, 3, 0, 600, 0, false},
    {"k4", 70, 3, 5, -5, 600, 0, false},
    {"kj1", 120, 3, 8, -5, 500, 1, true},
    {"kj2", 40, 3, 1, 0, 500, 0, false},
    {"kj22", 100, 3, 5, -5, 500, 1, false},
    {"zh1", 8, 2, 1, 0, 200, 0, false},
    {"zh2", 40, 11, 2, 0, 600, 0, true},
    {"zh22", 70, 5, 8, -5, 600, 1, true},
    {"zh23", 130, 3, 8, -5, 600, 1, true},
    {"zh32", 8, 2, 3, 0, 300, 0, false},
    {"zh33", 80, 3, 5, -5, 300, 1, false},
    {"sh1", 0, 11, 3, 0, 1000, 0, true},
    {"sh12", 50, 3, 5, 0, 1000, 0, false},
    {"sh2", 0, 11, 5, 0, 1000, 0, true},
    {"bs", 80, 3, 5, -5, 1000, 0, true},
    {"bs2", 8, 2, 0, 0, 400, 0, false},
    {"sbs", 100, 3, 2, -2, 400, 0, true},
    {"sbs2", 300, 3, 10, -5, 400, 1, true},
    {"cbs0", 0, 11, 5, 0, 1000, 0, true},
    {"cbs", 4, 2, 1.5, 0, 600, 0, false},
    {"cbs2", 200, 5, 20, -8, 0, 1, true},
};

// Each pair links a portrait's name to the symbol KnifeStopMovie registers for it; the two
// spellings must agree.
const std::vector<kit::SuperFace> faces{{"厉沉1", "bsface1"}, {"厉沉2", "bsface2"}};
// Both hurt voices share one sound, and the names have to be among those KnifeStopMovie registers.
const kit::Voices voices{.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt2"}};

}  // namespace

KnifeRoot::KnifeRoot() : FighterRoot(3) {
    const kit::SketchLook look = KnifeLook::first();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // Frame 2 is also written in the second clip, whose closing move calls doWanKai(2) to come
    // back here. Between the forms the table and the speed differ, 9 against 10.
    form<KnifeFirstClip>(2, {.attacks = firstTable,
                             .faces = faces,
                             .voices = voices,
                             .stats = {.speed = 9, .jumpPower = 15, .heavy = 4, .defenseType = 1}});
    form<KnifeSecondClip>(3, {.attacks = secondTable,
                              .faces = faces,
                              .voices = voices,
                              .stats = {.speed = 10, .jumpPower = 15, .heavy = 4, .defenseType = 1}});
}

}  // namespace knifeStopFighter
