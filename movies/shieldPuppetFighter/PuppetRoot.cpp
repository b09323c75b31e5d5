/*
 * Sets the fighter up for the engine: the constructor offers three face pictures, then registers
 * the attack table, voices and statistics with the character clip on frame 2. The closing step
 * lowers the flags on this root, which the clips later read and write by name.
 * PuppetRoot::attacks() holds the table in a function-local static, so it is built on the first
 * call and every caller gets a reference to the same constant rows.
 */
#include "PuppetRoot.h"

#include "PuppetClip.h"
#include "PuppetLook.h"

namespace shieldPuppetFighter {

// The id ties a row to the hit boxes: RockRidgeClip's box "zh22atm" strikes with row "zh22", which
// has power 40, hit type 3, a push of 8 and -5, a hurt time of 400 and hurt type 1, and does not
// break a defence. Renaming an id here therefore means renaming its boxes too. Only "sbs" and
// "sbss" give the ninth value, checkDirect; the other rows leave it at its default.
const std::vector<kit::Attack>& PuppetRoot::attacks() {
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef (, checkDirect)
    static const std::vector<kit::Attack> table{
        {"tk", 10, 2, 10, 6, 400, 0, false},      {"tz", 70, 3, 8, 10, 400, 1, false},
        {"k1", 20, 1, 5, 0, 300, 0, false},       {"k11", 20, 1, 8, -5, 400, 0, false},
        {"k2", 20, 1, -3, 0, 400, 0, false},      {"k21", 20, 1, 3, 0, 300, 0, false},
        {"k3", 30, 6, 4, -4, 800, 0, false},      {"k4", 30, 3, 3, 2, 800, 0, false},
        {"k41", 5, 1, 1, 1, 500, 0, false},       {"k42", 70, 2, 10, 10, 500, 1, false},
        {"k5", 5, 1, 1, 0, 300, 0, false},        {"k51", 5, 1, 6, -1, 300, 0, false},
        {"k52", 5, 1, 2, -1, 300, 0, false},      {"k6", 20, 1, 12, -1, 300, 0, false},
        {"k61", 20, 1, 7, -1, 300, 0, false},     {"k7", 60, 6, 12, 4, 300, 1, false},
        {"kj1", 15, 1, -1, -1, 400, 0, true},     {"kj11", 15, 1, 1, 1, 400, 0, true},
        {"kj12", 40, 6, 5, 10, 200, 1, false},    {"kj2", 10, 2, -10, 0, 400, 0, false},
        {"kj22", 20, 2, 5, 0, 400, 0, false},     {"kj123", 50, 2, 3, 0, 300, 0, false},
        {"kj24", 30, 3, 5, 0, 400, 0, false},     {"kj25", 30, 3, 4, -7, 500, 0, false},
        {"kj251", 30, 1, 12, -3, 500, 0, false},  {"kj252", 30, 1, 12, 0, 500, 0, false},
        {"kj26", 20, 1, 14, -4, 500, 0, false},   {"kj261", 20, 1, 14, -2, 500, 0, false},
        {"kj262", 30, 1, 14, 2, 500, 0, false},   {"kj263", 30, 1, 14, 2, 500, 0, false},
        {"kj27", 50, 6, 12, -5, 500, 1, false},   {"zh1", 20, 2, 2, 0, 400, 0, false},
        {"zh12", 20, 1, -7, 0, 400, 0, false},    {"zh2", 20, 3, 2, -3, 400, 0, false},
        {"zh21", 20, 2, 0, 0, 0, 2, false},       {"zh212", 20, 2, 0, 0, 0, 2, false},
        {"zh22", 40, 3, 8, -5, 400, 1, false},    {"zh23", 30, 3, 13, -7, 400, 1, true},
        {"zh3", 20, 2, 12, -4, 500, 0, false},    {"zh31", 10, 2, 22, 0, 400, 0, false},
        {"zh311", 10, 2, 15, 0, 400, 0, false},   {"zh32", 40, 3, 8, -10, 0, 1, false},
        {"sh1", 5, 11, 0, 0, 1000, 0, false},     {"sh12", 40, 3, 5, 0, 1000, 0, false},
        {"sh2", 10, 11, 0, 0, 1000, 0, false},    {"sh21", 20, 4, 10, 0, 1000, 0, false},
        {"sh22", 20, 4, -10, 0, 1000, 1, false},  {"bs", 150, 3, 0, 0, 6100, 0, true},
        {"bs111", 0, 11, 0, 0, 6100, 0, true},    {"bs3", 30, 4, 0, 0, 800, 0, false},
        {"tbs", 45, 2, 0, 5, 0, 0, false},        {"tbs1", 60, 1, 0, 5, 0, 0, false},
        {"sbs", 20, 6, 10, 2, 800, 0, false, false},
        {"sbss", 30, 1, 10, 0, 0, 1, false, false},
        {"cbs1", 10, 2, 4, -1, 1000, 0, false},   {"cbs2", 20, 2, 1, -10, 2000, 0, false},
        {"cbs3", 30, 2, 2, 10, 2000, 0, true},    {"cbs31", 30, 3, 2, 10, 2000, 0, true},
        {"cbs4", 750, 3, 0, 10, 0, 1, false},     {"ss", 2, 1, 30, 0, 300, 0, false},
        {"jc", 0, 0, 2, -1, 400, 0, false},
    };
    return table;
}

PuppetRoot::PuppetRoot() : FighterRoot(2) {
    // Built once and kept, since each call to look() puts the whole set of poses together again.
    // The ready and win faces use this fighter's own poses, the lose face the stock one made from
    // his build.
    const kit::SketchLook look = PuppetLook::look();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // The voice name must match the one ShieldPuppetFighterMovie registers.
    form<PuppetClip>(2, {.attacks = attacks(),
                         .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
                         .stats = {.speed = 12, .jumpPower = 14, .heavy = 3, .defenseType = 0, .hp = 1000, .energy = 130},
                         .then = [this] {
                             // ShieldTimerClip writes `dunbreak` on this same root, so a signal
                             // left standing from before is lowered here.
                             for (const char* flag : {"stoned", "dunbreak", "Ui"}) set(flag, false);
                         }});
}

}  // namespace shieldPuppetFighter
