/*
 * Builds a fighter whose three forms sit on separate frames of one root. The constructor offers
 * the poses for the face, clears the counters and then ties each form frame to a clip, an attack
 * table, face names, voices and statistics. The hit boxes in the ram's and the runner's clips
 * carry ids and sizes but no strength; the row with the matching id in the form's table decides
 * power, push and reaction. Ids are therefore shared between the tables and the clips and must
 * change together.
 */
#include "BoyanRoot.h"

#include "BoyanFirstClip.h"
#include "BoyanLook.h"
#include "BoyanSecondClip.h"
#include "BoyanThirdClip.h"

namespace threeFormAtmFighter {

namespace {

// id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
const std::vector<kit::Attack> wardenTable{
    {"tk", 40, 3, 5, 6, 600, 0, false},
    {"tz", 70, 3, 7, 3, 0, 1, false},
    {"k1", 30, 2, 3, 0, 300, 0, false},
    {"k2", 30, 2, 3, 0, 400, 0, false},
    {"k3", 50, 3, 3, 0, 600, 0, false},
    {"k4", 50, 3, 5, 0, 600, 0, false},
    {"k5", 50, 5, 5, -1, 600, 1, false},
    {"kj2", 120, 5, 10, -10, 0, 1, true},
    {"kj21", 40, 6, 1, 0, 600, 0, false},
    {"kj22", 50, 6, 7, 0, 0, 1, false},
    {"kj1", 70, 3, 6, -5, 500, 0, false},
    {"kj12", 110, 6, 7, 0, 0, 1, false},
    {"zh1", 45, 5, 5, 0, 450, 0, false},
    {"zh2", 100, 5, 8, -2, 0, 1, true},
    {"zh3", 60, 5, 5, -5, 700, 0, false},
    {"zh31", 100, 5, 20, -3, 0, 1, false},
    {"bs", 20, 4, 0, 0, 500, 0, false},
    {"bs1", 80, 7, 10, 0, 0, 1, false},
    {"sbs", 10, 10, 0, 0, 5000, 0, false},
    {"sbs1", 50, 5, 0, 0, 0, 1, false},
    {"sbs2", 30, 1, 4, -4, 500, 0, false},
    {"sbs3", 30, 1, 4, 4, 500, 0, false},
    {"sbs4", 50, 6, 2, 0, 1000, 0, false},
    {"kbs", 200, 6, 15, 5, 0, 1, false},
    {"cbs1", 50, 5, 5, -0.1, 0, 1, false},
    {"cbs", 50, 4, 2, 0, 500, 0, true},
    {"ccbs", 5, 10, 0, 0, 500, 0, true},
    {"ccbs1", 50000, 5, 0, 0, 500, 1, true},
    {"sh1", 0, 11, 0, 0, 1000, 0, true},
    {"sh12", 40, 3, 5, 0, 1000, 0, false},
    {"sh2", 0, 11, 0, 0, 1000, 0, true},
    {"sh22", 125, 3, -12, -5, 0, 1, false},
    {"xxx", 1, 10, 0, 0, 5000, 0, false},
};

// The same box name strikes differently in each form: "k1atm" takes row "k1", which has power 50
// here, 30 in the warden's table and 20 in the runner's. A box added to the ram's clip needs a row
// here, or it strikes with whatever another form has registered under that id. Rows with hurtType
// 0 stagger for hurtTime, and those with hurtType 1 knock down.
const std::vector<kit::Attack> ramTable{
    {"tk", 50, 3, 5, -4, 600, 0, false},
    {"tz", 110, 3, 0, 10, 0, 1, false},
    {"k1", 50, 2, 3, 0, 300, 0, false},
    {"k2", 50, 2, 2, 0, 400, 0, false},
    {"k3", 50, 3, 4, 0, 600, 0, false},
    {"k4", 50, 3, 4, 0, 400, 0, false},
    {"k5", 80, 3, 3, -5, 550, 0, false},
    {"kj2", 120, 5, 10, -10, 0, 1, true},
    {"kj21", 40, 6, 1, 0, 600, 0, false},
    {"kj22", 50, 6, 7, 0, 0, 1, false},
    {"kj1", 100, 3, 3, -5, 600, 0, false},
    {"kj12", 110, 6, 7, 0, 0, 1, false},
    {"zh1", 45, 5, 5, 0, 450, 0, false},
    {"zh2", 135, 3, 3, 10, 0, 1, true},
    {"zh3", 110, 9, 10, -10, 700, 1, false},
    {"zh31", 100, 5, 20, -3, 0, 1, false},
    {"bs", 45, 2, 0, 0, 500, 0, false},
    {"bs1", 80, 7, 10, 0, 0, 1, false},
    {"sbs", 150, 5, 0, -15, 0, 1, false},
    {"sbs1", 30, 1, 3, 0, 500, 0, false},
    {"sbs2", 30, 1, 4, -4, 500, 0, false},
    {"sbs3", 30, 1, 4, 4, 500, 0, false},
    {"sbs4", 50, 6, 2, 0, 1000, 0, false},
    {"kbs", 200, 5, 15, 5, 0, 1, false},
    {"cbs", 100, 2, 4, 0, 500, 0, false},
    {"cbs1", 100, 7, 20, -1, 0, 1, true},
    {"sh1", 0, 11, 0, 0, 1000, 0, true},
    {"sh12", 70, 3, 6, 1, 1000, 0, false},
    {"sh2", 0, 11, 0, 0, 1000, 0, true},
    {"sh22", 170, 3, -25, -5, 0, 1, false},
};

// Light blows: the chain "k1" to "k5" adds up to 20 + 20 + 30 + 30 + 30 = 130, against 280 for the
// ram. The switch move has its own id "zh21" with power 0, so going back to the warden does no
// damage, while the ram's switch strikes with "zh2" for 135.
const std::vector<kit::Attack> runnerTable{
    {"tk", 40, 3, 6, 6, 600, 0, false},
    {"tz", 66, 5, 10, 0, 0, 1, false},
    {"k1", 20, 2, 3, 0, 300, 0, false},
    {"k2", 20, 2, 3, 0, 300, 0, false},
    {"k3", 30, 3, 4, 0, 400, 0, false},
    {"k4", 30, 2, 4, 0, 400, 0, false},
    {"k5", 30, 3, 3, -6, 500, 0, false},
    {"kj2", 120, 5, 10, -10, 0, 1, true},
    {"kj21", 40, 6, 1, 0, 600, 0, false},
    {"kj22", 50, 6, 7, 0, 0, 1, false},
    {"kj1", 10, 2, 3, 0, 500, 0, false},
    {"kj12", 110, 6, 7, 0, 0, 1, false},
    {"zh1", 50, 5, 5, 0, 450, 0, false},
    {"zh21", 0, 10, 0, 0, 500, 0, true},
    {"zh3", 11, 4, 6, -7, 600, 0, false},
    {"zh31", 100, 5, 20, -3, 0, 1, false},
    {"bs1", 20, 1, 0, 0, 500, 0, false},
    {"bs", 180, 8, 0, 0, 5000, 0, false},
    {"sbs", 80, 6, 10, -10, 800, 0, false},
    {"kbs", 20, 1, 3, -3, 500, 0, false},
    {"kbs1", 30, 6, 0, -8, 500, 1, false},
    {"cbs", 550, 9, 0, -1, 500, 1, false},
    {"cbs1", 40, 9, 0, 0, 2500, 0, true},
    {"sh1", 0, 11, 0, 0, 1000, 0, true},
    {"sh12", 20, 3, 5, 0, 1000, 0, false},
    {"sh2", 0, 11, 0, 0, 1000, 0, true},
    {"sh22", 120, 3, -10, -5, 0, 1, false},
};

// One set serves all three forms, so a change of form does not change the voice.
const kit::Voices voices{.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt2"}};

}  // namespace

// Four frames: one for setting up and three for the forms. The face is drawn from the warden's
// look only, whichever form is fighting later.
BoyanRoot::BoyanRoot() : FighterRoot(4) {
    const kit::SketchLook look = BoyanLook::warden();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    at(1, kaichang.set(0), cbslop.set(0));
    // Face names are looked up in the form's own list: "boyan1" gives "bs1" here, "bss2" for the
    // ram and "bs12" for the runner.
    form<BoyanFirstClip>(2, {.attacks = wardenTable,
                             .faces = {{"boyan1", "bs1"}, {"boyan2", "bs2"}, {"boyan3", "bs3"}},
                             .voices = voices,
                             .stats = {.speed = 13, .jumpPower = 17, .heavy = 6, .defenseType = 1}});
    form<BoyanSecondClip>(3, {.attacks = ramTable,
                              .faces = {{"boyan1", "bss2"}, {"boyan2", "bss1"}},
                              .voices = voices,
                              .stats = {.speed = 6, .jumpPower = 13, .heavy = 10, .defenseType = 1}});
    // The frame numbers given to these calls are the ones the clips pass to toForm: the ram's
    // toForm(4) lands here and the runner's toForm(2) goes back to the warden. Renumbering a form
    // means changing those calls too.
    form<BoyanThirdClip>(4, {.attacks = runnerTable,
                             .faces = {{"boyan1", "bs12"}, {"boyan2", "bs11"}},
                             .voices = voices,
                             .stats = {.speed = 17, .jumpPower = 21, .heavy = 5, .defenseType = 1}});
}

}  // namespace threeFormAtmFighter
