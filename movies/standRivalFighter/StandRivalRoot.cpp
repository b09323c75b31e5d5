/*
 * Sets up the fighter's root: the portraits, the opponent logic switch on frame 1 and the form on
 * frame 2 with its attacks and statistics. The two hooks at the end run before the wrapped move
 * and idle calls, and do nothing while the switch is off.
 */
#include "StandRivalRoot.h"

#include "StandRivalClip.h"
#include "StandRivalLook.h"
#include "GameSprites.h"
#include "interfaces/BaseGameSprite.h"

namespace standRivalFighter {

// An attack id ties a row of the table to the hit box of the same name in the character clip, so
// both must be renamed together. Read against the column line, "k5" has power 50, hit type 5, a
// push of 10 across and 0 down, 600 of hurt time, hurt type 1, and breaks a defence. The hit
// points come to 1000 * 1.2 = 1200.
StandRivalRoot::StandRivalRoot() : FighterRoot(2) {
    const kit::SketchLook look = StandRivalLook::look();
    offerFace(look.figure, {{"ready", look.stance}, {"win", look.raise}, {"lose", look.stock.lose()}});
    at(1, cwai.set(false));
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    form<StandRivalClip>(2, {.attacks =
                                 {
                                     {"tk", 30, 2, 2, 6, 300, 0, false},     {"tk2", 100, 3, 5, 8, 300, 1, false},
                                     {"tz", 20, 0, 0, 0, 400, 0, true},      {"tz2", 50, 3, 10, 10, 0, 1, false},
                                     {"k1", 30, 2, 3, 0, 300, 0, false},     {"k2", 20, 2, 1, 0, 400, 0, false},
                                     {"k22", 20, 2, 3, 0, 400, 0, false},    {"k3", 40, 3, 6, 0, 600, 0, false},
                                     {"k4", 40, 3, 5, -1, 400, 0, false},    {"k5", 50, 5, 10, 0, 600, 1, true},
                                     {"kj1", 8, 0, 3, 0, 300, 0, true},      {"kj2", 90, 3, 3, -5, 300, 0, true},
                                     {"zh1", 30, 1, 2, 0, 200, 0, false},    {"zh12", 60, 3, 3, 0, 400, 0, false},
                                     {"zh13", 60, 3, 1, -7, 500, 0, false},  {"zh2", 50, 3, 3, -8, 400, 0, true},
                                     {"zh22", 70, 5, 15, 0, 400, 1, false},  {"zh3", 3, 0, 0, 0, 400, 0, true},
                                     {"sh1", 0, 11, 0, 0, 1000, 0, true},    {"sh12", 30, 0, 0, 0, 1000, 0, false},
                                     {"sh13", 30, 0, 0, 0, 1000, 1, false},  {"sh2", 50, 3, 5, 0, 1000, 0, false},
                                     {"bs", 60, 3, 4, -7, 500, 0, true},     {"bs2", 5, 0, 0, 0, 500, 0, true},
                                     {"bs3", 100, 3, 15, 0, 500, 1, false},  {"sbs", 30, 2, 0, 2, 800, 0, false},
                                     {"cbs1", 5, 0, 0, 0, 1000, 0, true},    {"cbs4", 100, 3, 0, 0, 2000, 0, false},
                                     {"cbs5", 0, 0, 15, -5, 0, 1, true},     {"OP", 0, 0, 0, 0, 80000, 0, true},
                                     {"OP2", 100, 5, 0, 0, 80000, 0, false}, {"OP3", 12, 2, 0, 0, 10000, 0, false},
                                     {"OP4", 200, 3, 20, -15, 10000, 1, false},
                                 },
                             .stats = {.speed = 10, .jumpPower = 16, .heavy = 3, .defenseType = 1, .hp = 1000 * 1.2},
                             // The ring shows as the stand stood before the reset.
                             .then = stand.reset({.varyShowsStand = true})});
}

// Looks up the clip by its name on each call, so no pointer to it is kept. If "mc" is absent or
// not a movie clip, the cast gives null and nothing is called.
void StandRivalRoot::ownLogicMove() {
    if (!cwai.value()) return;
    if (auto clip = get("mc").as<rt::MovieClip>()) clip->call("doRun", {true});
}

// The cast gives null when there is no sprite or it is of another kind, and the hook then leaves
// the field alone. On the ground it also writes nothing, so only an idle in the air sets
// finishSkillAIR.
void StandRivalRoot::ownLogicIdle() {
    if (!cwai.value()) return;
    auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(kit::sprites::of(*this));
    if (sprite && sprite->isInAir) set("finishSkillAIR", true);
}

}  // namespace standRivalFighter
