/*
 * Supplies the fighter's attack table and one registration recipe, and applies that recipe to two
 * frames of the root. The constructor fetches the sketch look once, offers the same figure for
 * both records together with the ready, win and lose pictures, then builds the two forms. The
 * forms differ only in their frame and in the clip class they carry, so a change to the recipe
 * reaches both.
 */
#include "MarkerIntroRoot.h"

#include "MarkerIntroClip.h"
#include "MarkerIntroLook.h"

namespace markerIntroFighter {

// Built on the first call and handed out by reference afterwards. The ids tie rows to strikes: the
// box `zh21atm` in a clip belongs to the row `zh21`, so an id renamed here has to be renamed there
// too. The four rows of power 0 (`k61`, `k7`, `sh1`, `sh2`) all have hitType 11, and the five rows
// of hurtTime 0 all have hurtType 1.
const std::vector<kit::Attack>& MarkerIntroRoot::attacks() {
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    static const std::vector<kit::Attack> table{
        {"tz1", 20, 4, 0, 20, 300, 0, false},      {"tz2", 40, 5, 8, -5, 300, 1, false},
        {"tzs", 50, 6, 6, -4, 300, 1, false},      {"tzx", 50, 6, 2, -1, 300, 1, false},
        {"tk", 30, 6, -3, 0, 500, 0, false},       {"k1", 30, 1, 2, 0, 300, 0, false},
        {"k2", 30, 1, 0, 2, 400, 0, false},        {"k3", 30, 6, 3, 0, 400, 0, false},
        {"k4", 40, 1, 1, 0, 500, 0, false},        {"k5", 40, 5, 4, -4, 500, 0, false},
        {"k61", 0, 11, 0, 0, 500, 0, false},       {"k62", 50, 10, 0, 25, 500, 1, false},
        {"k7", 0, 11, 0, 0, 500, 0, true},         {"k8", 20, 10, 40, 0, 1500, 1, false},
        {"kj1", 15, 5, 1, 0, 500, 0, false},       {"kz1", 15, 1, 0, 0, 500, 0, false},
        {"kz2", 15, 6, 4, 10, 500, 1, false},      {"kj2", 25, 6, 1, 0, 500, 0, false},
        {"kj22", 30, 7, 8, 0, 300, 1, true},       {"zh1", 130, 5, 5, 0, 0, 1, false},
        {"zh12", 160, 5, 5, 0, 0, 1, true},        {"zh12b", 10, 4, 5, 0, 300, 0, true},
        {"ex1", 50, 4, 10, 0, 300, 0, true},       {"ex2", 100, 7, 15, -3, 0, 1, true},
        {"zh21", 75, 5, 2, 0, 700, 0, true},       {"zh22", 75, 5, 3, 2, 1000, 0, true},
        {"zh23", 90, 7, 14, -17, 0, 1, true},      {"zh31", 50, 1, 3, 0, 300, 0, false},
        {"zh32", 50, 6, 8, 0, 500, 0, false},      {"zh311", 70, 5, 10, -1, 300, 1, true},
        {"sh1", 0, 11, 0, 0, 1000, 0, true},       {"sh11", 50, 5, 4, 0, 2000, 0, true},
        {"sh2", 0, 11, 0, 0, 1000, 0, true},       {"bs1", 20, 2, 4, 0, 400, 0, true},
        {"bs2", 150, 7, 10, 0, 0, 1, true},        {"sbs", 100, 6, 5, -15, 1000, 0, false},
        {"sbs1", 20, 1, 9, -15, 1000, 0, false},   {"sbs2", 20, 1, 14, -4, 1000, 0, false},
        {"sbs3", 20, 1, -17, -7, 1000, 0, false},  {"sbs4", 20, 1, 9, 4, 1000, 0, false},
        {"sbs5", 20, 1, 15, 0, 1000, 0, false},    {"sbs6", 20, 1, -8, 0, 1000, 0, false},
        {"sbs7", 20, 1, 2, -14, 1000, 0, false},   {"sbs8", 20, 1, 10, -1, 1000, 0, false},
        {"sbs9", 20, 1, -14, 0, 1000, 0, false},   {"sbs10", 20, 1, 7, -2, 1000, 0, false},
        {"sbs11", 100, 3, 4, 20, 1000, 1, false},  {"bq1", 30, 4, 0, -1, 1000, 0, false},
        {"bq2", 120, 5, 8, -6, 1000, 1, true},     {"cbs1", 20, 4, 12, 0, 2000, 0, true},
        {"cbs2", 20, 4, 0, -6, 2000, 0, true},     {"cbs3", 100, 5, 8, -15, 300, 1, true},
        {"kbs1", 50, 4, 0, 0, 2000, 0, true},      {"kbs2", 50, 7, 12, 10, 2000, 1, true},
    };
    return table;
}

// The reset of `airdash` travels in `then` as a step of the form.
kit::Form MarkerIntroRoot::registration() const {
    return {.attacks = attacks(),
            .faces = {{"黑砚", "bsface"}, {"零段霁川2", "bsface2"}},
            .voices = {.hurt = {"snd_hurt1", "snd_hurt2"}, .hurtFly = {"snd_hurt2"}, .die = {"snd_die"}},
            .stats = {.speed = 7, .jumpPower = 14, .heavy = 7, .defenseType = 1},
            .then = airdash.set(0)};
}

// Members are built before this body runs, so `airdash` already exists when registration() asks it
// for its step.
MarkerIntroRoot::MarkerIntroRoot() : FighterRoot(3) {
    const kit::SketchLook look = MarkerIntroLook::look();
    // Both roster records show the same fighter.
    offerFaces({{2, look.figure}, {3, look.figure}}, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // The frame numbers 2 and 3 have to agree with the two records offered above.
    form<FirstClip>(2, registration());
    form<SecondClip>(3, registration());
}

}  // namespace markerIntroFighter
