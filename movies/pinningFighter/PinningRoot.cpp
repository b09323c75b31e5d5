/*
 * Sets up the fighter's menu faces and its single form, whose attack table serves both the
 * character clip and the double. An attack id is the strike name without its "atm" ending: "k1" is
 * the row for "k1atm". The rows "zh1", "zh22", "zh33" and "zh332" are struck by the double, so
 * they must stay although the character clip has no such boxes. The speed of 12 is repeated in the
 * double, which writes it back when it vanishes, so the two must change together.
 */
#include "PinningRoot.h"

#include "PinningClip.h"
#include "PinningLook.h"

namespace pinningFighter {

PinningRoot::PinningRoot() : FighterRoot(2) {
    set("IS_PINNING", IS_PINNING);
    // One look is built and reused for all three faces.
    const kit::SketchLook look = PinningLook::look();
    // Ready and win use the fighter's own poses; lose comes from the stock set.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef, checkDirect (true where not given).
    form<PinningClip>(2, {.attacks =
                              {
                                  {"tk", 15, 4, 2, 2, 550, 0, false},        {"k1", 15, 1, 4, 0, 350, 0, false},
                                  {"k2", 15, 1, 4, 0, 350, 0, false, false}, {"k3", 10, 1, 18, 0, 400, 0, false, false},
                                  {"k4", 20, 9, 2, -5, 700, 0, false, false}, {"kj1", 70, 6, 1, 0, 500, 0, false},
                                  {"kj2", 40, 5, 3, -2, 400, 0, false},       {"zh1", 20, 9, 3, -4, 400, 0, false},
                                  {"zh2", 80, 9, 5, -5, 0, 1, true},          {"zh22", 80, 9, 5, -5, 0, 1, true},
                                  {"zh311", 8, 4, 0, 0, 500, 0, false},       {"zh312", 8, 4, 0, 0, 500, 0, false},
                                  {"zh321", 28, 9, 12, -6, 0, 1, false},      {"zh322", 28, 9, 12, -6, 0, 1, false},
                                  {"zh33", 150, 9, 0, 5, 0, 1, false},        {"zh332", 150, 9, 0, 5, 0, 1, false},
                                  {"sh1", 0, 11, 0, 0, 1000, 0, true},        {"sh12", 20, 9, 4, 0, 1000, 0, false},
                                  {"sh2", 0, 11, 0, 0, 600, 0, true},         {"bs1", 18, 4, 1, 0, 500, 0, false},
                                  {"bs12", 30, 9, 15, -6, 0, 1, false},       {"sbs1", 70, 1, 8, -4, 800, 0, false, false},
                                  {"sbs2", 70, 1, 6, -8, 800, 0, false, false}, {"sbs3", 140, 9, 0, 5, 0, 1, false},
                                  {"sbs32", 140, 9, 0, 5, 0, 1, false},       {"cbs", 40, 4, 0, 0, 1000, 0, false},
                                  {"cbs2", 200, 9, 15, -10, 0, 1, false},
                              },
                          .faces = {{"岚生1", "bsface1"}, {"岚生2", "bsface2"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}},
                          .voices = {.hurt = {""}, .hurtFly = {""}, .die = {""}},
                          .stats = {.speed = 12, .jumpPower = 15, .heavy = 2, .defenseType = 1}});
}

}  // namespace pinningFighter
