/*
 * Assembles the fighter's root: stills for the first form, then one entry per form joining a clip
 * class to a root frame, an attack table and movement figures. The frame number is what a clip
 * names to change form, so doWanKai(2) in the third form's clip leads to the first entry. Attack
 * ids are looked up by the clips' hit boxes, which makes each table and its clip a pair to be
 * edited together. Faces and voices are shared by the three forms.
 */
#include "ThreeFormRoot.h"

#include "FirstFormClip.h"
#include "SecondFormClip.h"
#include "ThirdFormClip.h"
#include "ThreeFormLook.h"

namespace threeFormFighter {

namespace {

// The second name of each pair must be one the movie registers with face(). The forms share this
// list, so an entry added here is available to all three.
const std::vector<kit::SuperFace> faces{{"岚生1", "bsface1"}, {"岚生2", "bsface2"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}};
// Being hurt, being sent flying and dying share one sound, which the movie has to register under
// this name with voice().
const kit::Voices voices{.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}};

}  // namespace

// Four root frames are requested and the forms take 2, 3 and 4; frame 1 is given no form here.
ThreeFormRoot::ThreeFormRoot() : FighterRoot(4) {
    const kit::SketchLook first = ThreeFormLook::first();
    // The stills come from the first form alone. "ready" and "win" reuse poses that its moves are
    // drawn from, while "lose" is taken from the stock set, so editing the stance or raise alters
    // these pictures but not the defeat.
    offerFace(first.figure, {{"ready", first.stance}, {"win", first.raise}, {"lose", first.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    form<FirstFormClip>(2, {.attacks =
                                {
                                    {"tk", 30, 3, 3, 6, 1000, 0, false},     {"tz", 50, 3, 5, 10, 400, 1, false},
                                    {"k1", 20, 2, 2, 0, 300, 0, false},      {"k2", 20, 3, 3, -0.5, 600, 0, false},
                                    {"k3", 30, 1, 2, 0, 600, 0, false},      {"k4", 30, 6, 5, 0, 500, 0, false},
                                    {"k5", 20, 6, 8, -10, 1000, 0, false},   {"k6", 20, 5, 10, -12, 1000, 1, false},
                                    {"kj1", 40, 4, 2, 0, 200, 0, false},     {"kj2", 50, 7, 3, -1, 800, 0, false},
                                    {"kj3", 20, 1, 3, 0, 800, 0, false},     {"kj4", 20, 2, 0, -1, 300, 0, false},
                                    {"kj5", 40, 3, 1, -1, 800, 0, false},    {"kj25", 40, 3, 4, -7, 400, 0, false},
                                    {"ccc", 30, 1, 3, 0, 300, 0, false},     {"ccc1", 40, 6, 3, -1, 1000, 0, false},
                                    {"zh1", 20, 1, 3, 0, 300, 0, false},     {"zh2", 20, 1, 5, 0, 300, 0, false},
                                    {"zh3", 30, 1, 10, -7, 500, 0, false},   {"zh32", 60, 3, 8, 0, 0, 1, false},
                                    {"sh1", 20, 11, 0, 0, 1000, 0, true},    {"sh12", 50, 3, 5, 0, 1000, 0, false},
                                    {"sh2", 0, 11, 0, 0, 1000, 0, true},     {"sh21", 20, 4, 0, 0, 1000, 0, false},
                                    {"sh22", 20, 4, -10, 0, 1000, 1, false}, {"za", 70, 3, 2, -5, 1500, 0, false},
                                    {"za1", 100, 3, 2, -5, 1500, 0, false},  {"zhu", 20, 2, 0, 5, 1000, 0, false},
                                    {"zhu1", 70, 3, 0, 10, 1000, 1, false},  {"luan", 50, 1, 2, -1, 1000, 0, false},
                                    {"luan1", 70, 6, 5, -8, 1000, 1, true},  {"bs1", 25, 1, 2, -1, 1000, 0, false},
                                    {"bs11", 45, 6, 3, -3, 1000, 0, false},  {"bs12", 40, 7, 2, -1, 1000, 0, false},
                                    {"bs13", 25, 4, 1, 0, 1000, 0, false},   {"bs14", 40, 7, 2, -10, 1000, 1, true},
                                    {"bs2", 33, 4, 3, -2, 5000, 0, false},   {"bs21", 100, 5, 7, -6, 1000, 1, true},
                                    {"c", 50, 6, 0, 0, 2000, 0, false},      {"c1", 20, 1, 0, 0, 2000, 0, false},
                                    {"th", 40, 4, 2, -1, 1000, 0, false},    {"th1", 80, 7, 7, -6, 1000, 1, true},
                                    {"cbs1", 50, 10, 3, -2, 10000, 0, false}, {"cbs2", 100, 7, 7, -6, 1000, 0, true},
                                    {"cbs3", 70, 4, 3, -2, 1000, 0, false},  {"cbs4", 100, 10, 7, -6, 1000, 1, true},
                                    {"swf", 19, 1, 0, 0, 1000, 0, true},     {"swf1", 22, 11, 0, 0, 5000, 0, true},
                                    {"swf2", 28, 5, 0, -3, 1000, 1, false},  {"wx", 20, 4, 0, 0, 1000, 0, false},
                                    {"skjzz", 450, 3, 0, -10, 1000, 1, true}, {"da", 30, 5, 0, 0, 1000, 0, false},
                                },
                            .faces = faces,
                            .voices = voices,
                            .stats = {.speed = 11, .jumpPower = 15, .heavy = 6, .defenseType = 0}});
    // Ids are local to a form: "tz" has power 50 and hitType 3 in the first form but 20 and 4
    // here. The rows "th" and "th1" hold the same numbers in both tables, yet they are separate
    // copies, so a change to one leaves the other as it was. From "xzxz1" to "xzxz5" hitx grows 1,
    // 2, 3, 4, 10 and only the last has hurtType 1. A hurtTime of 0 occurs only in rows with
    // hurtType 1, in all three tables. With speed 8 this is the slowest form, against 11 and 13.
    form<SecondFormClip>(3, {.attacks =
                                 {
                                     {"tz", 20, 4, 3, 6, 300, 0, false},       {"tz1", 40, 7, 3, 6, 300, 1, false},
                                     {"ccc", 20, 1, 3, 0, 300, 0, false},      {"ccc1", 30, 6, 3, -1, 1000, 0, false},
                                     {"zh100", 30, 6, 4, 0, 800, 0, false},    {"zha", 150, 5, 3, -2, 500, 1, false},
                                     {"zha1", 10, 6, 0, -5, 1000, 0, false},   {"zha2", 20, 11, 0, 0, 1000, 0, true},
                                     {"bs2", 250, 5, 20, -10, 0, 1, true},     {"bs21", 20, 4, 6, -2, 1000, 0, true},
                                     {"m", 20, 2, 0, -5, 5000, 0, false},      {"m1", 30, 3, 0, -7, 800, 0, false},
                                     {"m2", 20, 2, 0, 5, 5000, 0, false},      {"th", 40, 4, 2, -1, 1000, 0, false},
                                     {"th1", 80, 7, 7, -6, 1000, 1, true},     {"sh", 0, 11, 0, 0, 1000, 0, true},
                                     {"sh1", 100, 6, 3, 0, 1000, 0, false},    {"xzz", 100, 3, 3, -6, 1000, 0, true},
                                     {"xzz1", 90, 4, 4, -8, 1000, 0, false},   {"xzz2", 200, 10, 10, -20, 1000, 1, true},
                                     {"hyz1", 10, 7, 0, -2, 1000, 0, false},   {"hyz2", 10, 4, 0, -1, 1000, 0, false},
                                     {"xzxz", 90, 6, 1, -1, 1000, 0, false},   {"xzxz1", 80, 1, 1, -1, 1000, 0, false},
                                     {"xzxz2", 70, 4, 2, -2, 1000, 0, false},  {"xzxz3", 70, 5, 3, -3, 1000, 0, false},
                                     {"xzxz4", 70, 5, 4, -4, 1000, 0, false},  {"xzxz5", 100, 5, 10, -10, 1000, 1, false},
                                     {"zn", 50, 10, 0, 0, 5000, 0, false},     {"tk", 30, 1, 2, 1, 700, 0, false},
                                     {"k1", 40, 6, 2, 0, 700, 0, false},       {"k2", 60, 6, 5, -4, 300, 0, false},
                                     {"k3", 60, 5, 2, -7, 500, 1, false},      {"kj1", 50, 5, 2, 0, 200, 0, false},
                                     {"kj20", 30, 5, 5, 3, 800, 1, true},      {"kj21", 10, 4, 2, 0, 800, 0, true},
                                     {"kj4", 20, 2, 0, -1, 300, 0, false},     {"kj5", 40, 3, 1, -1, 800, 0, false},
                                     {"kj2", 30, 7, 3, 1, 1000, 0, false},     {"zh1", 20, 1, 2, 0, 500, 0, false},
                                     {"zh11", 20, 2, -4, 0, 500, 0, false},    {"zh2", 60, 3, 10, 0, 0, 1, false},
                                     {"sh2", 0, 11, 0, 0, 1000, 0, true},      {"sh22", 150, 3, 10, 0, 1000, 1, false},
                                     {"zh3", 20, 1, 0, -5, 500, 0, false},     {"bs1", 30, 4, 6, 0, 800, 0, false},
                                     {"sbs", 350, 3, 15, -15, 0, 1, false},    {"cbs", 500, 5, 50, 0, 0, 1, false},
                                 },
                             .faces = faces,
                             .voices = voices,
                             .stats = {.speed = 8, .jumpPower = 15, .heavy = 4, .defenseType = 1}});
    // Rows are positional, so two swapped numbers still compile: "sw1" reads power 50, hitType 5,
    // hitx 3, hity -3, hurtTime 0, hurtType 1, no guard break. The clip's boxes carry the id plus
    // "atm", as "huoatm" for "huo", so renaming a row means renaming its box. Rows of hitType 11,
    // here and in the other tables, have no push and break guard. "sw" has this table's longest
    // hurtTime, 10000 against 2000 for the next; the hold "吸入" and the moves it opens work on a
    // target caught with it, so shorten it with care.
    form<ThirdFormClip>(4, {.attacks =
                                {
                                    {"bian", 20, 3, 4, 2, 1000, 0, false},   {"bian1", 15, 2, 3, 0, 400, 0, false},
                                    {"huo", 30, 4, 4, -1, 400, 0, false},    {"huo1", 35, 7, 5, -2, 800, 0, false},
                                    {"bi", 20, 1, 2, 0, 600, 0, false},      {"swslj", 30, 11, 0, 0, 2000, 0, true},
                                    {"sw", 30, 11, 0, 0, 10000, 0, true},    {"sw1", 50, 5, 3, -3, 0, 1, false},
                                    {"sha", 20, 1, 0, 0, 500, 0, false},     {"sha1", 20, 6, 0, 0, 500, 0, false},
                                    {"sha2", 20, 4, 0, 0, 500, 0, false},    {"sha3", 30, 7, 5, -5, 0, 1, false},
                                    {"c", 50, 6, 0, 0, 2000, 0, false},      {"c1", 20, 1, 0, 0, 2000, 0, false},
                                    {"zh32", 30, 1, 0, -6, 500, 0, false},   {"zh33", 30, 1, 5, -8, 500, 1, false},
                                    {"sh1", 0, 11, 0, 0, 1000, 0, true},     {"sh12", 50, 6, 5, -3, 1000, 0, false},
                                    {"sh2", 0, 11, 0, 0, 1000, 0, true},     {"sh22", 150, 3, 10, 0, 1000, 1, false},
                                    {"bs", 50, 3, 5, 0, 500, 0, false},      {"bs1", 100, 5, 20, 0, 0, 1, true},
                                    {"sbs", 350, 3, 10, -15, 0, 1, false},   {"cbs", 350, 5, 20, 0, 0, 1, false},
                                    {"cbs2", 100, 5, 20, 0, 1000, 0, false}, {"cbs3", 300, 5, 20, -20, 1000, 1, false},
                                },
                            .faces = faces,
                            .voices = voices,
                            .stats = {.speed = 13, .jumpPower = 15, .heavy = 5, .defenseType = 1}});
}

}  // namespace threeFormFighter
