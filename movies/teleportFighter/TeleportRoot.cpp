/*
 * Builds the fighter's root and supplies its attack table. The constructor publishes the name and
 * a lowered `sealReady`, offers the faces for the ready, win and lose states, and sets up the
 * character clip on frame 2 with the attacks and statistics. The step passed as `then` raises
 * `sealReady`; the character clip's `sealTest` later reads that flag and lowers it when the death
 * seal starts.
 */
#include "TeleportRoot.h"

#include "TeleportClip.h"
#include "TeleportLook.h"

namespace teleportFighter {

using L = TeleportLook;

const std::vector<kit::Attack>& TeleportRoot::attacks() {
    // Built once, on the first call, and shared by reference by every fighter of this kind, so it
    // must stay constant. The ids are plain strings that other code repeats: the spread kunai
    // strike with "sibs0", the teleport mark with "adu2", and the finisher asks whether "sibs31"
    // or "sibs32" just hit. Renaming a row means changing those places too.
    static const std::vector<kit::Attack> table{
        // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
        {"kj1", 10, 2, 3, -3, 400, 0, false},
        {"kj2", 20, 2, 5, -3, 400, 0, false},
        {"kusp", 20, 1, 2, 10, 700, 0, false},
        {"kusp1", 20, 1, 5, 5, 500, 0, false},
        {"kusp2", 20, 1, -5, 5, 500, 0, false},
        {"kusp3", 20, 1, 0, 0, 500, 0, false},
        {"kusp4", 80, 6, 3, -3, 300, 1, false},
        {"j1", 20, 1, 3, 0, 400, 0, false},
        {"j2", 30, 1, 6, 0, 500, 0, false},
        {"j3", 40, 3, 10, 0, 800, 0, false},
        {"j4", 20, 1, 6, 0, 600, 0, false},
        {"j5", 80, 3, 5, -5, 800, 1, false},
        {"sj1", 20, 4, 3, 0, 400, 0, false},
        {"sj2", 60, 5, 6, 0, 400, 0, false},
        {"wj1", 20, 2, 3, 0, 400, 0, false},
        {"wj2", 60, 3, 7, -7, 600, 0, false},
        {"adj1", 0, 11, 0, 0, 1000, 0, true},
        {"adj2", 40, 3, 5, 0, 1000, 0, true},
        {"u", 20, 1, 5, 0, 600, 0, false},
        {"su", 20, 1, -3, 0, 600, 0, false},
        {"su21", 20, 1, 4, 0, 300, 0, false},
        {"su22", 20, 6, 6, 0, 600, 0, false},
        {"wu", 20, 1, 3, -3, 600, 0, false},
        {"kunai", 20, 1, 5, 1, 700, 0, false},
        {"kunai2", 20, 2, 1, -1, 600, 0, false},
        {"adu1", 0, 11, 5, 0, 1000, 0, true},
        {"adu2", 40, 5, 0, 0, 1000, 0, true},
        {"adu3", 20, 11, 0, 0, 2000, 0, true},
        {"ibs0", 0, 10, 0, 0, 800, 0, false},
        {"ibs1", 40, 5, 5, 0, 400, 0, false},
        {"ibs2", 20, 4, 3, 0, 600, 0, false},
        {"ibs3", 80, 5, 5, -5, 600, 1, true},
        {"kunaibs", 20, 6, 5, 0, 700, 0, false},
        {"i2bs1", 80, 5, 0, 0, 800, 0, false},
        {"i2bs2", 20, 4, 1, 0, 600, 0, false},
        {"i2bs3", 80, 5, 0, 10, 600, 1, true},
        {"kibs1", 20, 1, 6, -4, 800, 0, false},
        {"kibs2", 20, 1, 2, 0, 800, 0, false},
        {"kibs3", 40, 1, 0, 0, 800, 0, true},
        {"kibs4", 40, 6, 5, -5, 600, 1, true},
        {"wibs1", 60, 6, 0, -10, 1000, 0, false},
        {"wibs2", 30, 1, 0, -6, 1000, 0, false},
        {"wibs3", 30, 5, 2, 4, 400, 0, false},
        {"wibs4", 20, 4, 2, 0, 600, 0, false},
        {"wibs5", 40, 5, 20, 20, 600, 1, true},
        {"sibs0", 20, 1, 5, 0, 500, 0, true},
        {"sibs1", 80, 3, 10, 0, 1000, 0, true},
        {"sibs2", 20, 1, 2, 0, 1000, 0, true},
        {"sibs31", 40, 5, 5, 0, 1000, 0, false},
        {"sibs32", 40, 5, -5, 0, 1000, 0, false},
        {"sibs4", 20, 4, 0, 0, 1000, 0, false},
        {"sibs5", 40, 5, 5, -5, 1000, 1, true},
        {"sispbs0", 10, 2, 4, 0, 1000, 0, false},
        {"sispbs1", 0, 10, 0, 0, 300, 0, true},
        {"sispbs2", 40, 11, 0, 0, 2000, 0, true},
        {"sispbs3", 999949, 6, 0, 0, 9999, 1, true},
        {"sispbs4", 1, 10, 0, 0, 0, 1, true},
    };
    return table;
}

TeleportRoot::TeleportRoot() : FighterRoot(2) {
    set("FIGHTER_NAME", std::string(FIGHTER_NAME));
    set("sealReady", false);
    offerFace(L::figure(), {{"ready", L::stance()}, {"win", L::win()}, {"lose", L::lose()}});
    // The hp of 1000 matters to `sealTest`, which needs 400 or less, 40 percent of this figure,
    // and an opponent with at least twice as much: at 400 the opponent must still have 800. The
    // fields must keep the order in which their struct declares them.
    form<TeleportClip>(2, {.attacks = attacks(),
                           .stats = {.speed = 12, .jumpPower = 15, .heavy = 3, .defenseType = 0, .hp = 1000, .energy = 100},
                           .then = [this] { set("sealReady", true); }});
}

}  // namespace teleportFighter
