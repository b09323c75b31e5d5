/*
 * Sets up the fighter's root: its attack table, its faces, the key reader registered by name and
 * the step that gives the shared fields their start values. The constructor only registers these.
 * Frame 1 runs the start values before frame 2 brings in the character clip, so the clip finds the
 * listed fields already set. Key queries by name and through the typed method share one reader,
 * which asks `selfMain` for the fighter's sprite.
 */
#include "IntangibleRoot.h"

#include "GameSprites.h"
#include "IntangibleClip.h"
#include "IntangibleLook.h"
#include "Veil.h"
#include "rt/Function.h"

namespace intangibleFighter {

using L = IntangibleLook;

// Built on the first call and handed out by reference afterwards, so the reference holds until the
// program ends. Hit boxes in the clips name a row by its id with "atm" added: box "k11atm" goes
// with row "k11", so an id has to change together with its boxes.
const std::vector<kit::Attack>& IntangibleRoot::attacks() {
    // The sign of hitx tells mirrored rows apart: "k10" and "k11" differ only in -45 and 45, "k12"
    // and "k120" only in -10 and 10. Rows written here with a hurtTime of 0 have hurtType 1, yet
    // hurtType 1 also goes with set times, such as 1500 in "k12". Values may be fractions, as the
    // hity of -0.1 in "cbs1" shows.
    static const std::vector<kit::Attack> table{
        // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
        {"tk", 20, 2, 3, 3, 600, 0, false},
        {"tk1", 40, 3, 6, 6, 600, 0, false},
        {"tk0", 20, 2, 3, -5, 600, 0, false},
        {"tz", 80, 5, 10, 0, 0, 1, false},
        {"k1", 30, 2, 3, 0, 300, 0, false},
        {"k2", 30, 1, 6, 0, 400, 0, false},
        {"k3", 20, 2, 2, -2, 550, 0, false},
        {"k31", 20, 1, 4, 1, 700, 0, false},
        {"kkbs", 0, 10, 0, 0, 1200, 0, false},
        {"k4", 10, 2, 0, 12, 500, 0, false},
        {"k41", 40, 3, 3, 8, 500, 0, false},
        {"k5", 20, 1, 2, 0, 400, 0, false},
        {"k51", 30, 6, 4, 0, 900, 0, false},
        {"k6", 30, 6, 2, -5, 0, 1, false},
        {"k12", 20, 10, -10, -5, 1500, 1, false},
        {"k120", 20, 10, 10, -5, 1500, 1, false},
        {"kj2", 40, 1, 0, 0, 800, 0, true},
        {"kj21", 30, 1, 0, 0, 800, 0, false},
        {"kj20", 0, 1, 6, 6, 800, 0, true},
        {"kj22", 40, 7, 0, 0, 2200, 1, false},
        {"kj210", 30, 1, 0, 0, 2200, 1, false},
        {"k10", 80, 10, -45, -5, 1500, 0, false},
        {"k11", 80, 10, 45, -5, 1500, 0, false},
        {"kj11", 30, 11, 0, 0, 500, 0, true},
        {"kj12", 50, 6, -9, 0, 500, 0, false},
        {"zh1", 100, 9, 15, 0, 0, 1, false},
        {"zh22", 0, 10, 0, -3, 500, 0, true},
        {"zh2", 0, 1, 0, 0, 500, 0, true},
        {"zh21bs", 50, 6, 0, 0, 1500, 0, true},
        {"zh22", 60, 3, 6, -8, 0, 1, true},
        {"zhm2", 20, 3, 6, 0, 700, 0, false},
        {"zhm21", 10, 1, 4, 0, 700, 0, false},
        {"zhm22", 20, 1, 0, 0, 700, 0, false},
        {"zhmzbs", 20, 6, 0, 0, 3000, 0, true},
        {"zhmz1", 20, 6, 0, 0, 0, 1, false},
        {"zhmz11", 20, 7, 0, 0, 0, 1, false},
        {"zhh1", 30, 1, 0, 0, 500, 0, false},
        {"zhh2", 40, 7, 0, 0, 1800, 1, false},
        {"sw", 10, 10, 0, 0, 1800, 1, false},
        {"sw1", 0, 10, 0, 0, 1800, 0, false},
        {"zhs", 0, 10, 0, 0, 1800, 0, false},
        {"zhm210", 10, 1, 0, 0, 700, 0, false},
        {"zhmzbs0", 0, 10, 0, 0, 3000, 0, true},
        {"swkj0bs", 0, 10, 0, -5, 5000, 0, false},
        {"swkj", 30, 1, 0, 0, 1800, 0, false},
        {"swkj1", 0, 10, 3, -5, 800, 0, false},
        {"swkj10", 0, 1, 0, 0, 1800, 0, false},
        {"zh3", 0, 10, 0, 0, 1000, 0, false},
        {"zh3bs", 0, 10, 0, 0, 1000, 0, true},
        {"zh31", 100, 6, 0, -6, 0, 1, false},
        {"zh3bs1", 60, 3, 0, 0, 1500, 0, false},
        {"bs1", 20, 3, 10, 0, 500, 0, false},
        {"bs2", 60, 6, 10, -3, 0, 1, false},
        {"bs", 20, 1, 1, 0, 800, 0, false},
        {"sbs", 100, 6, 0, 0, 800, 0, false},
        {"sbs1", 10, 1, 25, 15, 500, 0, false},
        {"sbs2", 140, 7, 4, -4, 500, 1, false},
        {"sbs3", 30, 1, 4, 4, 500, 0, false},
        {"sbs4", 50, 6, 2, 0, 1000, 0, false},
        {"kbs", 20, 1, 0, 0, 500, 0, false},
        {"kbs1", 30, 7, 8, 10, 0, 1, false},
        {"cbs", 0, 10, 0, 0, 10000, 0, true},
        {"cbs000", 0, 11, 0, 0, 10000, 0, true},
        {"cbs1", 40, 10, 0, -0.1, 1000, 0, true},
        {"cbs2", 220, 10, 3, -8, 1000, 1, true},
        {"sh1", 0, 11, 0, 0, 1000, 0, true},
        {"sh12", 50, 3, 8, 0, 1000, 0, false},
        {"sh2", 0, 11, 0, 0, 1000, 0, true},
        {"sh22", 150, 5, 10, -5, 0, 1, false},
        kit::Veil::touch,
        {"swbsarm1", 200, 10, 0, 0, 2000, 0, true},
        {"sw1", 0, 10, 0, -2, 800, 0, true},
    };
    return table;
}

IntangibleRoot::IntangibleRoot() : FighterRoot(2) {
    method("checkKey", keys_.checkKeyMethod());
    offerFace(L::figure(), {{"ready", L::stance()}, {"win", L::win()}, {"lose", L::lose()}});
    at(1, startValues());
    // The designated fields must keep the order in which their struct declares them, since C++20
    // rejects any other order.
    form<IntangibleClip>(2, {.attacks = attacks(),
                             .faces = {{"榆尘1", "bsface1"}, {"榆尘2", "bsface2"}},
                             .voices = {.hurt = {"hurt1", "hurt2"}, .hurtFly = {"hurt3", "hurt4", "hurt5"}, .die = {"die", "die1"}},
                             .stats = {.speed = 13, .jumpPower = 15, .heavy = 3, .defenseType = 1}});
}

// The step holds `this` and does its writes when frame 1 runs, not when the constructor asks for
// it, so the root has to be alive by then.
kit::Step IntangibleRoot::startValues() {
    return [this] {
        // The flags start as booleans, while `AllowBeVeil` and the counts start as numbers. A
        // shared field missing from these lists, such as `swx`, gets no value in this step.
        for (const char* flag : {"Veil", "VeilCD", "VeilPro", "clearVeil", "flameHit", "isHotHit"}) set(flag, false);
        set("AllowBeVeil", 1);
        for (const char* count : {"isOnWood", "zhao2times", "hwall"}) set(count, 0);
    };
}

bool IntangibleRoot::checkKey(std::string_view name, std::string_view side, bool combo, int mode) const {
    return keys_.checkKey(name, side, combo, mode);
}

// Looked up again on each call rather than kept, so the answer follows the fight's list; a caller
// has to handle an empty pointer.
qarn::GameSpritePtr IntangibleRoot::selfMain() const { return kit::sprites::of(*this); }

}  // namespace intangibleFighter
