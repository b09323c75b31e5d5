/*
 * Builds a two-frame root whose second frame hands over TigerClip with its attacks, hurt voice and
 * statistics.
 */
#include "TigerRoot.h"

#include "TigerClip.h"

namespace tigerSummon {

TigerRoot::TigerRoot() : FighterRoot(2) {
    form<TigerClip>(2, {.attacks = {{"k1", 20, 1, 6, 0, 400, 0, false}, {"zh1", 60, 5, 6, 4, 0, 1, false}},
                        .voices = {.hurt = {"snd_hurt1"}},
                        .stats = {.speed = 8, .jumpPower = 0, .heavy = 6, .defenseType = 1, .hp = 1000000}});
}

}  // namespace tigerSummon
