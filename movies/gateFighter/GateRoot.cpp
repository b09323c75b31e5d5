/*
 * Sets the fighter up for the engine: the constructor publishes the root's hooks and offers its
 * faces, then describes the form that frame 2 holds, with its attack table, portraits, voices and
 * statistics. Key questions from C++ and from script both end in the one reader `keys_`, which
 * asks `selfMain` for the current fighter.
 */
#include "GateRoot.h"

#include "GameSprites.h"
#include "GateClip.h"
#include "GateLook.h"
#include "rt/Function.h"

namespace gateFighter {

using L = GateLook;

// The table is built on the first call and shared by reference afterwards. A row reads across in
// the order given below: "k61" has power 50, hit type 5, a push of 44 and 0, hurt time 600, hurt
// type 1, and breaks a guard. The 300 of "cbs2" is the registered power; the final move gives that
// attack the result of `GateClip::finalPower`.
const std::vector<kit::Attack>& GateRoot::attacks() {
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    static const std::vector<kit::Attack> table{
        {"tk", 60, 3, 6, 6, 600, 0, false},        {"tz1", 10, 2, 0, 0, 700, 0, false},
        {"tz2", 80, 7, 5, 20, 0, 1, false},        {"tzxx", 80, 5, 8, 20, 800, 0, false},
        {"itz1", 0, 10, 0, 0, 800, 0, false},      {"k1", 40, 2, 3, 0, 300, 0, false},
        {"k2", 40, 3, 3, 0, 400, 0, false},        {"k3", 40, 2, 2, 0, 400, 0, false},
        {"k4", 40, 3, 10, -7, 650, 0, false},      {"k5", 40, 3, 7, 12, 660, 0, false},
        {"k6", 10, 4, 24, 1, 500, 0, false},       {"k61", 50, 5, 44, 0, 600, 1, true},
        {"k66", 0, 10, 0, 0, 600, 0, false},       {"k60", 10, 4, 0, 0, 600, 0, false},
        {"kj11", 40, 3, 14, -1, 700, 0, false},    {"kj1", 110, 3, 6, -1, 600, 1, false},
        {"sj1", 70, 3, 6, 0, 600, 0, false},       {"kj21", 50, 3, 0, 5, 0, 1, false},
        {"kj22", 70, 3, 7, 0, 0, 1, false},        {"kj2", 50, 3, 8, -11, 650, 0, false},
        {"kj12", 60, 3, 2, 0, 0, 1, false},        {"zh1", 60, 2, 1, 0, 500, 0, false},
        {"zh2", 160, 7, 11, -5, 0, 1, true},       {"zh21", 50, 10, 1, -6, 700, 0, true},
        {"zh20", 50, 5, 3, 0, 0, 1, false},        {"zh3", 30, 3, 1, -20, 1500, 0, true},
        {"zh31", 50, 5, 5, -5, 700, 1, true},      {"zh32", 10, 2, 0, 0, 700, 0, true},
        {"bs3", 200, 10, 1, -11, 0, 1, false},     {"bs2", 40, 5, 16, -8, 0, 1, false},
        {"bs1", 20, 2, 0, 0, 600, 0, true},        {"bs", 30, 3, 2, -4, 600, 0, false},
        {"bstz", 40, 3, 2, 3, 600, 0, false},      {"sbs", 40, 10, 0, 0, 500, 0, false},
        {"sbs1", 40, 4, 0, 0, 500, 0, false},      {"sbs2", 50, 4, 0, 0, 500, 1, false},
        {"sbs3", 40, 1, 4, 4, 500, 0, false},      {"sbs4", 50, 6, 2, 0, 1000, 0, false},
        {"kbs", 10, 2, 1, 0, 1000, 0, false},      {"kbs1", 30, 7, 15, 10, 1000, 1, false},
        {"cbs", 10, 4, 28, 1, 5000, 0, true},      {"cbs00", 10, 4, 0, 1, 5000, 0, true},
        {"cbs0", 300, 3, 1, 0, 5000, 0, true},     {"cbs1", 20, 2, 40, 0, 500, 0, false},
        {"cbs2", 300, 10, 42, -5, 500, 1, true},   {"cbs3", 50, 2, 0, 0, 500, 0, true},
        {"cbs001", 10, 2, -1, 0, 500, 0, false},   {"cbs002", 20, 3, 0, -30, 2500, 0, true},
        {"cbs003", 100, 10, 0, 0, 2500, 0, true},  {"cbs004", 30, 10, 0, 0, 500, 0, true},
        {"cbs005", 100, 10, 0, 40, 0, 1, true},    {"sh1", 0, 11, 0, 0, 1000, 0, true},
        {"sh12", 50, 3, 6, 0, 1000, 0, false},     {"sh2", 0, 11, 1, 0, 1000, 0, true},
        {"sh22", 150, 3, 10, -12, 1100, 0, false},
    };
    return table;
}

GateRoot::GateRoot() : FighterRoot(2) {
    set("IS_GATE_FIGHTER", IS_GATE_FIGHTER);
    // `keys_` is a member, so it is already built when the constructor body runs and can hand out
    // its method here.
    method("checkKey", keys_.checkKeyMethod());
    const kit::SketchLook look = L::look();
    // The three faces share one figure. "lose" comes from the stock poses because the look has no
    // losing key pose of its own.
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    // The portrait and voice names must match those `GateFighterMovie` registers.
    form<GateClip>(2, {.attacks = attacks(),
                       .faces = {{"骁1", "bsface2"}, {"骁2", "bsface2"}, {"骁3", "bsface3"}},
                       .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
                       .stats = {.speed = 20, .jumpPower = 18, .heavy = 5, .defenseType = 1, .energy = 125}});
}

// The default arguments in the header serve C++ callers of this member; script callers go through
// the method registered in the constructor.
bool GateRoot::checkKey(std::string_view name, std::string_view side, bool combo, int mode) const {
    return keys_.checkKey(name, side, combo, mode);
}

// Looked up afresh on each call, so the key reader follows the fighter that this root currently
// belongs to.
qarn::GameSpritePtr GateRoot::selfMain() const { return kit::sprites::of(*this); }

}  // namespace gateFighter
