/*
 * Registers the fighter's faces, attacks, voices and statistics, all from the constructor. The
 * faces are drawn from EnglishLook with the poses that also end its stand, win and lose moves, so
 * pictures and clip stay alike. The attack table is plain data handed over with the form, and
 * EnglishClip is the clip type that the form is made with. Nothing is computed here, so each root
 * starts with the same values.
 */
#include "EnglishRoot.h"

#include "EnglishClip.h"
#include "EnglishLook.h"

namespace englishLabelFighter {

using L = EnglishLook;

// The base is constructed before the body runs, so offerFace() and form() work on a ready
// FighterRoot.
EnglishRoot::EnglishRoot() : FighterRoot(2) {
    // Each face name is paired with a pose on the one figure. Editing stance(), raise() or slump()
    // for the sake of a move therefore changes the matching picture too.
    offerFace(L::figure(), {{"ready", L::stance()}, {"win", L::raise()}, {"lose", L::slump()}});
    // Attack rows are filled by position, so a swapped pair of numbers such as power and hitType
    // can still compile and give a wrong blow. Read "tz" as power 145, hitType 3, hitx 3, hity -5,
    // hurtTime 500, hurtType 1 and isBreakDef true. hitx and hity may be negative or fractional,
    // as in "k15" with -0.22. The rows "sbs" and "sbs2" give one value more than the column line
    // names; the others leave it at its default. Ids are case-sensitive strings, so renaming one
    // means changing every place that refers to it.
    form<EnglishClip>(2, {.attacks =
                              {
                                  // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                                  {"tk", 100, 1, 4, 6, 300, 0, false},
                                  {"tz", 145, 3, 3, -5, 500, 1, true},
                                  {"k11", 27, 1, 3, 0, 205, 0, false},
                                  {"k12", 36, 1, 3, 0, 210, 0, false},
                                  {"k13", 43, 1, 3, 0, 215, 0, false},
                                  {"k14", 49, 6, 0, 0, 6500, 0, false},
                                  {"k144", 25, 1, 0, 0, 6500, 0, false},
                                  {"k15", 9, 1, -0.22, 0, 220, 0, false},
                                  {"CY", 85, 6, 0, -2, 500, 1, false},
                                  {"DH", 148, 3, 4, -3, 500, 1, false},
                                  {"k16", 28, 1, 3, 0, 260, 0, false},
                                  {"k17", 9, 1, -0.44, 0, 260, 0, false},
                                  {"b11", 9, 1, 3, -0.33, 270, 0, false},
                                  {"b12", 9, 1, 3, 0, 300, 0, false},
                                  {"b13", 25, 3, 1, 0, 350, 0, false},
                                  {"KH6", 48, 10, 3, -5, 500, 1, false},
                                  {"ky", 10, 2, 0, 0, 300, 0, false},
                                  {"ky2", 10, 2, 0, 0, 300, 0, false},
                                  {"zh30", 15, 10, -0.55, 0, 600, 0, false},
                                  {"zh120", 45, 2, 0, -2, 500, 1, false},
                                  {"cc", 15, 11, 0, 0, 14000, 0, true},
                                  {"cc2", 20, 10, 1, 0, 600, 0, false},
                                  {"y6", 15, 11, 0, 0, 13000, 0, true},
                                  {"VZ8", 155, 3, 5, -3, 500, 1, false},
                                  {"glk", 10, 1, 0, 0, 300, 0, false},
                                  {"glk2", 45, 6, 0, -2, 500, 1, false},
                                  {"ay", 9, 1, 0, 0, 300, 0, false},
                                  {"ay2", 11, 1, 0, 0, 300, 0, false},
                                  {"k1", 12, 10, 0, 0, 13000, 0, false},
                                  {"k2", 90, 6, -55, -6, 800, 1, false},
                                  {"k3", 65, 1, 2, 0, 800, 0, false},
                                  {"k4", 85, 1, -2, 0, 800, 0, false},
                                  {"kj1", 130, 6, 5, -1, 500, 1, false},
                                  {"kj2", 14, 10, 0, 0, 400, 0, false},
                                  {"kj22", 90, 3, 3, -5, 700, 1, true},
                                  {"kj23", 78, 2, 0, 0, 1300, 0, true},
                                  {"kj24", 130, 7, 5, -3, 600, 1, true},
                                  {"kj25", 13, 4, 4, 0, 800, 0, false},
                                  {"zh1", 28, 1, 3, 0, 350, 0, false},
                                  {"zh11", 35, 1, 3, 0, 350, 0, false},
                                  {"zh12", 38, 1, 3, 0, 350, 0, false},
                                  {"zh13", 38, 1, 3, 0, 350, 0, false},
                                  {"zh2", 75, 3, 5, 0, 500, 1, false},
                                  {"zh3", 15, 4, 2, 0, 500, 0, false},
                                  {"zh32", 250, 7, 48, -10, 800, 1, false},
                                  {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                  {"sh12", 78, 1, 5, 0, 1000, 0, false},
                                  {"kk", 12, 1, 0, 0, 300, 0, false},
                                  {"sbv", 55, 10, 4, 0, 250000, 0, false},
                                  {"jr3", 40, 1, 2, 0, 900, 0, false},
                                  {"bsk", 50, 6, 0, 0, 7500, 0, true},
                                  {"d5", 88, 1, 0, -2, 600, 1, false},
                                  {"sh2", 320, 6, 6, -4, 1000, 1, true},
                                  {"sh21", 9, 10, 0, 0, 250000, 0, false},
                                  {"sh22", 110, 7, 5, -3, 1000, 1, false},
                                  {"bs1", 13, 2, 0, 0, 800, 0, false},
                                  {"bs3", 16, 2, 0, 0, 800, 0, false},
                                  {"bs", 430, 3, 0, -10, 600, 1, true},
                                  {"sbs", 8, 1, 0, 2, 300, 0, true, false},
                                  {"sbs2", 340, 6, 2, -3, 600, 1, true, false},
                                  {"cbs1", 15, 1, 0, 0, 1000, 0, false},
                                  {"cbs2", 20, 1, 0, -10, 2000, 0, false},
                                  {"cbs3", 30, 4, 0, 10, 1000, 0, true},
                                  {"cbs", 200, 5, 20, 0, 0, 1, false},
                              },
                          .faces = {{"岚生1", "bsface1"}, {"岚生2", "bsface2"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}},
                          .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
                          .stats = {.speed = 8, .jumpPower = 15, .heavy = 3, .defenseType = 1}});
}

}  // namespace englishLabelFighter
