#include "KnockoutRoot.h"

#include "KnockoutClip.h"
#include "KnockoutLook.h"

namespace knockoutFighter {

using L = KnockoutLook;

KnockoutRoot::KnockoutRoot() : FighterRoot(2) {
    offerFace(L::figure(), {{"ready", L::stance()}, {"win", L::raise()}, {"lose", L::slump()}});
    form<KnockoutClip>(2, {.attacks =
                               {
                                   // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                                   {"tk", 80, 2, 6, 6, 600, 0, false},
                                   {"tz", 100, 3, 10, 0, 0, 1, false},
                                   {"k1", 90, 3, 2, 0, 400, 0, false},
                                   {"k2", 90, 3, 2, 0, 400, 0, false},
                                   {"k3", 100, 3, 2, 0, 600, 0, false},
                                   {"k4", 150, 3, 5, -2, 400, 1, false},
                                   {"k5", 30, 1, 3, -5, 600, 0, false},
                                   {"k52", 30, 1, 3, -5, 600, 1, false},
                                   {"kj2", 150, 3, 0, 20, 0, 1, true},
                                   {"kj21", 40, 6, 1, 0, 600, 0, false},
                                   {"kj22", 50, 6, 7, 0, 0, 1, false},
                                   {"kj1", 100, 3, 1, -5, 700, 0, false},
                                   {"kj12", 110, 6, 7, 0, 0, 1, false},
                                   {"zh1", 100, 3, 0, -5, 700, 0, false},
                                   {"zh2", 200, 3, 30, -5, 0, 1, true},
                                   {"zh3", 0, 10, 0, 0, 700, 0, false},
                                   {"zh31", 100, 5, 20, -3, 0, 1, false},
                                   {"bs1", 50, 3, 5, 0, 500, 1, false},
                                   {"bs", 30, 2, 0, 0, 500, 0, true},
                                   {"sbs", 50, 2, 0, 0, 500, 2, false},
                                   {"sbs1", 100, 7, 0, 20, 0, 1, false},
                                   {"sbs2", 30, 1, 4, -4, 500, 0, false},
                                   {"sbs3", 30, 1, 4, 4, 500, 0, false},
                                   {"sbs4", 50, 6, 2, 0, 1000, 0, false},
                                   {"kbs", 50, 2, 0, -0.5, 500, 0, false},
                                   {"kbs1", 100, 3, 15, 0, 0, 1, false},
                                   {"cbs", 50, 10, 1, -0.1, 500, 0, false},
                                   {"cbs1", 10000, 3, 30, -10, 0, 1, true},
                                   {"sh1", 0, 11, 0, 0, 1500, 0, true},
                                   {"sh12", 100, 3, 5, 1, 1000, 0, false},
                                   {"sh2", 0, 11, 0, 0, 1000, 0, true},
                                   {"sh22", 200, 3, 10, -5, 0, 1, false},
                                   {"ybs", 500, 3, 10, -0.1, 500, 1, false},
                                   {"ybs1", 300, 3, 1, -50, 2000, 0, false},
                                   {"ybs2", 100, 10, 1, 0, 1500, 0, false},
                                   {"ybs3", 250, 3, 20, -0.1, 500, 1, false},
                                   {"ybs4", 50, 2, 1, 0, 500, 0, false},
                                   {"ybs41", 100, 3, 10, -0.1, 500, 1, false},
                                   {"ybs5", 0, 3, 0, 0, 5000, 0, false},
                                   {"ybs51", 500, 3, 10, -0.1, 500, 1, false},
                                   {"ybs6", 500, 3, 0, -10, 500, 1, false},
                                   {"ybs7", 50, 2, 2, 0, 5000, 0, false},
                                   {"ybs71", 100, 7, 2, 0, 5000, 0, false},
                                   {"ybs8", 50, 4, 0, -1, 5000, 0, false},
                                   {"ybs81", 100, 7, 0, 10, 500, 1, false},
                                   {"ybs10", 0, 10, 0, 0, 5000, 0, false},
                               },
                           .faces = {{"榆尘1", "bsface3"}, {"榆尘2", "bsface3"}},
                           .voices = {.hurt = {"snd_hurt2"}, .hurtFly = {"snd_hurt2"}, .die = {"snd_hurt2"}},
                           .stats = {.speed = 15, .jumpPower = 20, .heavy = 5, .defenseType = 1, .hp = 3000, .energy = 300}});
}

}  // namespace knockoutFighter
