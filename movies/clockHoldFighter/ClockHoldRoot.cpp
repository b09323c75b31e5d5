#include "ClockHoldRoot.h"

#include "ClockHoldClip.h"
#include "ClockHoldLook.h"

namespace clockHoldFighter {

ClockHoldRoot::ClockHoldRoot() : FighterRoot(2) {
    const kit::SketchLook look = ClockHoldLook::look();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef. The time stop's release
    // hit "shitingzx" and the ultimate's direct hit "cbs123" are asked for by the clips but
    // registered nowhere: both find no hit and deliver nothing.
    form<ClockHoldClip>(2, {.attacks =
                                {
                                    {"tk1", 100, 3, 5, -3, 600, 0, false},   {"tz1", 200, 3, 5, 0, 500, 1, false},
                                    {"kzbs1", 5, 2, 4, 0, 500, 0, false},    {"k1", 100, 3, 5, 0, 500, 0, false},
                                    {"k2", 200, 3, 1, 0, 500, 1, false},     {"kj14", 10, 10, 0, 0, 1500, 0, false},
                                    {"kj17", 200, 3, 0, 0, 150, 1, false},   {"kj21", 100, 3, 4, -9, 600, 0, false},
                                    {"z111", 150, 7, 7, 0, 500, 1, false},   {"z21", 5, 2, 2, 0, 600, 0, false},
                                    {"z22", 150, 3, 0, 0, 600, 1, true},     {"z32", 70, 3, 4, -6, 600, 0, false},
                                    {"s1", 10, 11, 0, 0, 600, 0, true},      {"s12", 40, 5, -1, 0, 600, 0, false},
                                    {"bs19", 200, 3, 7, -17, 600, 1, true},  {"bs199", 10, 10, 3, -3, 600, 1, true},
                                    {"sbs1", 6, 2, 0, 0, 600, 1, false},     {"sbs11", 6, 2, 0, 10, 600, 1, false},
                                    {"cbs1", 9999, 10, 0, 0, 600, 1, false},
                                },
                            .stats = {.speed = 7, .jumpPower = 13, .heavy = 6, .defenseType = 1, .hp = 2000, .energy = 300}});
}

}  // namespace clockHoldFighter
