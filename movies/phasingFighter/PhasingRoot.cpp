/*
 * Sets the fighter up in two stages: the constructor publishes the key check and the faces, then
 * hangs work on two frames, the start values on frame 1 and the character clip with its attack
 * table on frame 2. The start values are fields looked up by name that the clip's tests read
 * later, so frame 1 has to play before the clip is formed. Key questions go through one shared key
 * reader, which finds its fighter through a callback to the sprite lookup.
 */
#include "PhasingRoot.h"

#include "GameSprites.h"
#include "PhasingClip.h"
#include "PhasingLook.h"
#include "Veil.h"

namespace phasingFighter {

// The table is built once, on the first call, and the same object is handed out afterwards, so the
// reference stays valid. Its ids tie it to the moves: justHit("zhh1") and hurtType("zhh2") in the
// specials name rows here, so an id has to change in both places together.
const std::vector<kit::Attack>& PhasingRoot::attacks() {
    // Offsets must stay floating point, since "cbs1" has a hity of -0.1. Read across, "SAI04" has
    // power 38, hitType 1, offsets 0 and -4, hurtTime 6000, hurtType 0 and isBreakDef false. For
    // "zhh2" and "kj22" the hurtType of 1 is a starting value that hurtTypeByPrison overwrites
    // during play.
    static const std::vector<kit::Attack> table{
        // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
        {"qiang", 20, 3, -6, -2, 300, 1, false},      {"SAI", 20, 3, 3, 3, 6000, 0, false},
        {"SAI00", 60, 1, 6, 0, 88000, 0, true},       {"SAI01", 50, 4, 3, 3, 60000, 0, false},
        {"SAI02", 80, 5, 3, 3, 6000, 0, false},       {"SAI03", 220, 4, 2, 3, 6000, 0, false},
        {"SAI04", 38, 1, 0, -4, 6000, 0, false},      {"SAI05", 110, 1, 0, -5, 6000, 0, true},
        {"SAI06", 40, 10, 0, -5, 60000, 0, true},     {"SAI07", 30, 10, 0, -5, 60000, 0, true},
        {"SAI09", 200, 3, 3, 3, 60000, 0, false},     {"tk", 20, 2, 3, 3, 600, 0, false},
        {"tk1", 40, 3, 6, 6, 600, 0, false},          {"tk0", 20, 2, 3, -5, 600, 0, false},
        {"tk02", 40, 4, 2, 5, 600, 0, false},         {"tz", 90, 5, 10, 0, 0, 1, true},
        {"tb", 50, 5, 10, 0, 0, 1, false},            {"tzy", 80, 5, 10, 0, 2000, 0, false},
        {"k1", 30, 2, 3, 5, 300, 0, false},           {"k2", 30, 1, 5, -1, 500, 0, false},
        {"k3", 20, 2, 2, -2, 550, 0, false},          {"k31", 20, 1, 4, 1, 700, 0, false},
        {"kkbs", 0, 10, 0, 0, 1200, 0, false},        {"k4", 10, 2, 0, 12, 600, 0, false},
        {"k41", 40, 3, 3, 8, 600, 0, false},          {"k42", 10, 4, 2, 0, 650, 0, false},
        {"k43", 50, 4, 2, 0, 1550, 0, true},          {"k5", 20, 2, 0, 0, 400, 0, false},
        {"k5m", 50, 2, 0, 0, 400, 0, false},          {"k51", 30, 6, 4, 0, 900, 0, false},
        {"k6", 30, 6, 2, -5, 0, 1, false},            {"k12", 20, 10, -10, -5, 1500, 1, false},
        {"k120", 20, 10, 10, -5, 1500, 1, false},     {"kj2", 40, 1, 0, 0, 800, 0, true},
        {"kj21", 30, 1, 0, 0, 800, 0, false},         {"kj20", 0, 1, 6, 6, 800, 0, true},
        {"kj22", 40, 7, 0, 0, 2200, 1, false},        {"kj210", 30, 1, 0, 0, 2200, 1, false},
        {"k10", 80, 5, 45, -5, 1500, 0, false},       {"k11", 80, 5, 45, -5, 1500, 0, false},
        {"kkk", 80, 5, -45, -5, 1500, 0, false},      {"k1P", 100, 5, 45, -20, 1500, 0, false},
        {"kj11", 30, 11, 0, 0, 500, 0, true},         {"kj1P", 80, 5, -45, -5, 500, 0, true},
        {"kj12", 50, 6, -9, 0, 500, 0, false},        {"kj13", 50, 5, 8, -10, 500, 0, false},
        {"zh1", 100, 9, 15, 0, 0, 1, false},          {"zh22", 60, 3, 6, -8, 0, 1, true},
        {"zh2", 0, 1, 0, 0, 500, 0, true},            {"zh21bs", 50, 6, 0, 0, 1000, 0, true},
        {"zh2z", 80, 4, 6, -17, 2000, 0, true},       {"zhm2", 20, 3, 6, 0, 700, 0, false},
        {"zhm21", 10, 1, 4, 0, 700, 0, false},        {"zhm22", 20, 1, 0, 0, 700, 0, false},
        {"zhmzbs", 20, 6, 0, 0, 3000, 0, true},       {"zhmz1", 20, 6, 0, 0, 0, 1, false},
        {"zhmz11", 20, 7, 0, 0, 0, 1, false},         {"zhh1", 30, 1, 0, 0, 500, 0, false},
        {"zhh2", 40, 7, 5, -8, 1800, 1, false},       {"zhh3", 40, 3, 8, -8, 1800, 0, false},
        {"sw", 10, 10, 0, 0, 1800, 1, false},         {"sw1", 0, 10, 0, -2, 800, 0, true},
        {"zhs", 0, 10, 0, 0, 1800, 0, false},         {"zhm210", 10, 1, 0, 0, 700, 0, false},
        {"zhmzbs0", 0, 10, 0, 0, 3000, 0, true},      {"swkj0", 0, 10, 0, -5, 5000, 0, false},
        {"swkj", 40, 1, 0, 0, 1800, 0, false},        {"swkj1", 0, 10, 3, -7, 800, 0, false},
        {"zh3", 0, 10, 0, 0, 1000, 0, false},         {"zh3bs", 0, 10, 0, 0, 1000, 0, true},
        {"zh31", 100, 6, 0, -6, 0, 1, false},         {"zh3bs1", 60, 3, 0, 0, 1500, 0, false},
        {"bs1", 20, 3, 10, 0, 500, 0, false},         {"bs2", 60, 6, 10, -3, 0, 1, false},
        {"bs", 20, 1, 1, 0, 800, 0, false},           {"sbs", 100, 6, 0, 0, 800, 0, false},
        {"sbs1", 10, 1, 25, 15, 500, 0, false},       {"sbs2", 140, 7, 4, -4, 500, 1, false},
        {"sbs3", 30, 1, 4, 4, 500, 0, false},         {"sbs4", 50, 6, 2, 0, 1000, 0, false},
        {"sbs5", 40, 1, 6, 0, 800, 0, true},          {"sbs5n", 115, 1, 6, 0, 800, 0, true},
        {"kbs", 20, 1, 0, 0, 500, 0, false},          {"kbs1", 30, 7, 8, 10, 0, 1, false},
        {"kbsn", 330, 7, 8, 10, 0, 1, false},         {"cbs", 0, 10, 0, 0, 10000, 0, true},
        {"cbs1", 30, 10, 0, -0.1, 1000, 0, true},     {"cbs2", 280, 10, 3, -8, 1000, 1, true},
        {"sh1", 0, 11, 0, 0, 1000, 0, true},          {"sh12", 50, 3, 8, 0, 1000, 0, false},
        {"sh2", 0, 11, 0, 0, 1000, 0, true},          {"shp", 30, 4, 0, 5, 10000, 0, true},
        {"sh22", 200, 5, 10, -6, 0, 1, false},        kit::Veil::touch,
        {"swbsarm1", 250, 10, 0, 0, 2000, 0, true},   {"ttzzcdsjjs", 99999999, 3, 3, 8, 300, 1, true},
    };
    return table;
}

// The member keys_ is initialised after the base class and before this body, so its method can be
// published here. Its callback captures this root and asks for the sprite when it is called, not
// while the root is being built.
PhasingRoot::PhasingRoot() : FighterRoot(2) {
    method("checkKey", keys_.checkKeyMethod());
    const kit::SketchLook look = PhasingLook::look();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    at(1, startValues());
    form<PhasingClip>(2, {.attacks = attacks(),
                          .faces = {{"榆尘1", "bsface1"}, {"榆尘2", "bsface2"}},
                          .voices = {.hurt = {"hurt1", "hurt2"}, .hurtFly = {"hurt3", "hurt4", "hurt5"}, .die = {"die", "die1"}},
                          .stats = {.speed = 14, .jumpPower = 15, .heavy = 3, .defenseType = 2}});
}

// Returns the work instead of doing it: no field changes until the step is played. The step
// captures this root, so it must not outlive it.
kit::Step PhasingRoot::startValues() {
    return [this] {
        for (const char* flag : {"Veil", "VeilCD", "VeilPro", "clearVeil"}) set(flag, false);
        set("AllowBeVeil", 1);
        set("isOnWood", 0);
        set("hwall", 0);
        // The movie's own mark; nothing reads it.
        set("PHASING_MARK", true);
    };
}

// Forwards to the same keys_ object that serves the method published by name, so callers from code
// and by name share one reader. The default arguments live in the header declaration.
bool PhasingRoot::checkKey(std::string_view name, std::string_view side, bool asAction, int mode) const {
    return keys_.checkKey(name, side, asAction, mode);
}

// Looks the sprite up on each call and keeps no copy. The result can be none, so a caller has to
// test it before use.
qarn::GameSpritePtr PhasingRoot::selfMain() const { return kit::sprites::of(*this); }

}  // namespace phasingFighter
