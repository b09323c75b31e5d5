/*
 * Holds the attack values of both forms and binds each form to its root frame. An attack's id is
 * what joins the parts: a clip gives its hit box an id, and the row with that id carries the
 * power, push and hurt time. The constructor hands each form its table together with the shared
 * faces, its voices and its statistics. Changing an id here therefore means changing it in the
 * clip that uses it.
 */
#include "KelvoRoot.h"

#include "KelvoFirstClip.h"
#include "KelvoLook.h"
#include "KelvoSecondClip.h"

namespace twoFormStopFighter {

namespace {

// id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef[, checkDirect]
const std::vector<kit::Attack> firstTable{
    {"tk", 50, 2, 3, 6, 300, 0, false},
    {"kj", 50, 4, 3, 0, 300, 0, false},
    {"kj2o", 50, 0, 3, 6, 300, 0, true},
    {"okiaban", 250, 3, 15, 30, 400, 1, true},
    {"trueI", 30, 4, 18, 0, 300, 0, true},
    {"trueI2", 100, 5, 18, 0, 300, 1, true},
    {"SI", 100, 5, 0, 0, 3000, 0, true},
    {"SI2", 100, 5, 0, 0, 3000, 0, true},
    {"SI2m", 100, 10, 0, 60, 500, 1, true},
    {"giật", 10, 10, 0, 0, 3000, 0, true},
    {"SJ", 150, 3, 15, 15, 400, 1, true},
    {"dap", 75, 10, 0, 0, 1200, 0, true},
    {"dap2", 75, 10, 20, 0, 800, 1, true},
    {"range", 0, 10, 0, 0, 250, 0, true},
    {"daodaodaodao", 145, 6, 0, 0, 500, 0, true},
    {"I1", 50, 1, 0, 0, 500, 0, true},
    {"I2", 100, 6, 0, 0, 500, 1, true},
    {"J1", 25, 4, 3, 0, 300, 0, false},
    {"J2", 25, 10, 3, 0, 400, 0, true},
    {"J2x", 25, 10, 0, 0, 1200, 0, true},
    {"k1", 25, 2, 3, 0, 300, 0, false},
    {"WJ22", 10, 1, 0, 0, 400, 0, false},
    {"WJ33", 50, 6, 0, 0, 300, 0, true},
    {"k2", 30, 2, 3, 0, 600, 0, false},
    {"WJ1", 50, 1, 3, 0, 300, 0, false},
    {"WJ2", 10, 1, 3, 0, 400, 0, false},
    {"WJ3", 50, 6, 12.5, 0, 300, 0, true},
    {"WJ4", 50, 6, 5, -5, 400, 1, true},
    {"k3", 40, 2, 5, 0, 600, 0, false},
    {"k4", 100, 3, 10, -7, 500, 1, false},
    {"k4e", 100, 5, 0, 0, 500, 0, false},
    {"jfin", 25, 10, 7, -7, 400, 1, true},
    {"kj1", 100, 5, 8, -1, 0, 1, true},
    {"kj2", 10, 2, 3, 0, 200, 0, false},
    {"kj22", 20, 2, 5, 0, 400, 0, false},
    {"kj23", 20, 2, 3, 0, 300, 0, false},
    {"kj24", 40, 3, 5, 0, 400, 0, false},
    {"kj25", 40, 3, 4, -7, 400, 0, false},
    {"zh1", 20, 1, 3, 0, 300, 0, false},
    {"zh2", 20, 1, 5, 0, 300, 0, false},
    {"zh3", 30, 1, 10, -7, 500, 0, false},
    {"zh32", 60, 3, 8, 0, 0, 1, false},
    {"sh1", 0, 11, 0, 0, 1000, 0, true},
    {"sh12", 50, 3, 5, 0, 1000, 0, false},
    {"sh2", 0, 11, 0, 0, 1000, 0, true},
    {"sh21", 20, 4, 0, 0, 1000, 0, false},
    {"sh22", 20, 4, -10, 0, 1000, 1, false},
    {"bs1", 10, 4, 10, 0, 1000, 0, false},
    {"bs3", 30, 4, 0, 0, 800, 0, false},
    {"bs", 100, 5, 10, 0, 0, 1, true},
    {"sbs", 30, 2, 0, 2, 800, 0, false, false},
    {"sbs2", 30, 1, 10, 0, 0, 1, false, false},
    {"cbs1", 15, 1, 0, 0, 1000, 0, false},
    {"cbs2", 20, 1, 0, -10, 2000, 0, false},
    {"cbs3", 30, 4, 0, 10, 1000, 0, true},
    {"cbs", 200, 5, 20, 0, 0, 1, false},
};

// Nineteen of these ids also stand in the first table with other values, so the same id hits
// differently by form: "cbs" has power 200 there and 500 here, and "k4" pushes 10 across there and
// 30 here and breaks defence only here. The boxes "w" and "wm" of the second clip have no row, as
// that clip uses them to pick the move that follows a touch. No row here gives checkDirect, so the
// default holds even for "sbs", which sets it to false in the first table.
const std::vector<kit::Attack> secondTable{
    {"zelk", 100, 6, 3, 0, 300, 0, false},
    {"zelka", 50, 1, 3, 0, 300, 0, false},
    {"tz", 80, 3, 3, 5, 400, 0, false},
    {"NEWWI", 150, 10, 0, 0, 1000, 0, true},
    {"NEWWI2", 150, 6, 10, 0, 500, 1, true},
    {"k1", 20, 2, 2, 0, 300, 0, false},
    {"sh1k", 0, 11, 0, 0, 3000, 0, true},
    {"SI", 10, 1, 0, 0, 5000, 0, true},
    {"SI2", 10, 10, 0, 0, 500, 0, true},
    {"SI3", 100, 7, 0, 0, 500, 1, true},
    {"k2", 60, 3, 3, 0, 300, 0, false},
    {"U2U2", 180, 10, 0, 50, 300, 1, true},
    {"hide", 15, 10, 0, 0, 300, 0, true},
    {"hide2", 25, 7, 0, 0, 300, 1, true},
    {"k3", 50, 3, 5, 0, 400, 0, true},
    {"k4", 100, 3, 30, 0, 500, 1, true},
    {"SHINE", 200, 3, 0, 30, 400, 1, true},
    {"kj1", 200, 3, 10, 0, 0, 1, false},
    {"wj", 60, 10, 10, 0, 300, 0, false},
    {"wj2", 80, 7, 10, 0, 300, 1, true},
    {"kj2", 10, 11, 0, 0, 800, 0, true},
    {"kj21", 190, 3, 15, 0, 0, 1, false},
    {"zh1", 20, 1, 2, 0, 500, 0, false},
    {"zh11", 20, 2, -4, 0, 500, 0, false},
    {"zh2", 60, 3, 10, 0, 0, 1, false},
    {"sh1", 0, 11, 0, 0, 1000, 0, true},
    {"sh12", 100, 3, 5, -3, 1000, 0, false},
    {"sh2", 0, 11, 0, 0, 1000, 0, true},
    {"sh22", 150, 3, 10, 0, 1000, 1, false},
    {"zh3", 20, 1, 0, -5, 500, 0, false},
    {"bs1", 30, 4, 6, 0, 800, 0, false},
    {"bs2", 130, 5, 10, 0, 0, 1, false},
    {"sbs", 350, 3, 15, -15, 0, 1, false},
    {"cbs", 500, 5, 50, 0, 0, 1, false},
    {"I", 15, 10, 0, -1, 500, 0, true},
    {"I2", 130, 7, 0, -5, 500, 1, true},
};

// The same four faces on both frames.
const std::vector<kit::SuperFace> faces{
    {"kelvo", "Keelvo"}, {"morvak", "morvak"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}};

}  // namespace

// The 3 counts the stop on frame 1 and the two form frames, so another form would need a higher
// number as well as its own form call.
KelvoRoot::KelvoRoot() : FighterRoot(3) {
    const kit::SketchLook look = KelvoLook::first();
    // The offered face is drawn from the first form alone, with its stance for ready, the raised
    // hand for the win and a stock pose for the lose.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // The frame number is also the target of form switches: the second clip returns here with
    // toForm(2), so moving this form to another frame means changing that call too. The two voice
    // names must be among those the movie registers.
    form<KelvoFirstClip>(2, {.attacks = firstTable,
                             .faces = faces,
                             .voices = {.hurt = {"ah"}, .hurtFly = {"uh"}, .die = {}},
                             .stats = {.speed = 10, .jumpPower = 16, .heavy = 3, .defenseType = 1}});
    // Against the first form this one is slower (8 to 10), jumps with a little more power (17 to
    // 16) and is heavier (4 to 3), with the same defence type.
    form<KelvoSecondClip>(3, {.attacks = secondTable,
                              .faces = faces,
                              .voices = {.hurt = {}, .hurtFly = {}, .die = {}},
                              .stats = {.speed = 8, .jumpPower = 17, .heavy = 4, .defenseType = 1}});
}

}  // namespace twoFormStopFighter
