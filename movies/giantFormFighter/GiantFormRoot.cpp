/*
 * Assembles the fighter's root out of three forms on frames 2 to 4, each pairing a character clip
 * with an attack table and statistics. The clips decide when a box is live, and the rows here
 * decide what it does: a box `k1atm` looks to the row `k1`. The same id can stand in several
 * tables with different numbers, so a blow's strength depends on the form that registered last.
 * The human and giant forms also share one list of faces and one set of voices.
 */
#include "GiantFormRoot.h"

#include "GiantClip.h"
#include "GiantFormLook.h"
#include "HumanClip.h"
#include "WardenClip.h"

namespace giantFormFighter {

namespace {

// The first name is what a move passes to `effect.bisha`, as the giant's supers do with 洛岑2. The
// second is the symbol registered in GiantFormFighterMovie.cpp, so renaming either means changing
// both places.
const std::vector<kit::SuperFace> faces{{"洛岑1", "bsface1"}, {"洛岑2", "bsface2"}};
// The three names must be among those the movie registers with `voice`: one for a plain hurt, one
// for being knocked away and one for defeat.
const kit::Voices voices{.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt2"}, .die = {"snd_hurt3"}};

}  // namespace

GiantFormRoot::GiantFormRoot() : FighterRoot(4) {
    set("FIGHTER_NAME", FIGHTER_NAME);
    // The ready, win and lose pictures use the human look for every roster record; only the
    // figures offered below differ by form.
    const kit::SketchLook human = GiantFormLook::human();
    // Each roster record draws the form it starts in: the monk (start frame 1) or the
    // rooted titan with its allies (start frame 3).
    offerFaces({{HUMAN, human.figure}, {GIANT, GiantFormLook::giant().figure}, {WARDEN, GiantFormLook::warden().figure}},
               {{"ready", human.stance}, {"win", human.raise}, {"lose", human.stock.lose()}});
    // The giant's three endings depend on this hook: their `pathSwitch` calls on the root lead
    // back to the human form's 成人.
    offerPathSwitch();
    // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
    form<HumanClip>(HUMAN, {.attacks =
                                {
                                    {"tk", 30, 2, 3, 6, 300, 0, false},      {"tz", 20, 2, 3, -2, 300, 0, false},
                                    {"tz2", 20, 2, 3, -2, 300, 0, false},    {"tz3", 30, 2, 3, -3, 400, 0, false},
                                    {"tz4", 40, 3, 8, -4, 0, 1, false},      {"k0", 20, 3, 7, 0, 400, 0, false},
                                    {"k1", 20, 2, 2, 0, 300, 0, false},      {"k2", 30, 2, 1, 0, 400, 0, false},
                                    {"k3", 40, 2, 3, -1, 400, 0, false},     {"k4", 50, 3, 10, 0, 600, 0, false},
                                    {"t1", 20, 2, 2, 0, 200, 0, false},      {"t2", 30, 2, 2, 0, 400, 0, false},
                                    {"t3", 40, 3, 4, 0, 400, 0, false},      {"fei0", 20, 3, 3, -3, 200, 0, false},
                                    {"fei", 100, 3, 80, -5, 0, 1, true},     {"kj1", 100, 3, 0, -4, 450, 0, false},
                                    {"kj20", 0, 10, 0, 0, 300, 0, true},     {"kj2", 10, 11, 0, 0, 300, 0, false},
                                    {"kj22", 140, 3, 1, 9, 0, 1, false},     {"zh1", 20, 2, 0, 0, 200, 0, false},
                                    {"zh2", 120, 5, 5, 0, 400, 0, false},    {"zh22", 80, 7, 5, -6, 0, 1, true},
                                    {"zh3", 10, 4, 2, 0, 300, 0, false},     {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                    {"sh12", 50, 3, 7, 0, 800, 0, false},    {"sh2", 0, 11, 0, 0, 1000, 0, true},
                                    {"sh22", 150, 3, 4, 7, 0, 1, false},     {"bs", 50, 3, 6, 0, 400, 0, false},
                                    {"bs2", 50, 3, 6, 0, 400, 0, false},     {"bs3", 100, 3, 99, 0, 0, 1, false},
                                    {"xbs0", 0, 10, 0, 0, 200, 0, false},    {"xbs", 30, 3, 20, 6, 500, 0, false},
                                    {"xbs2", 320, 7, 4, -8, 0, 1, false},    {"cbs0", 0, 10, 0, 6, 1000, 0, false},
                                    {"cbs", 800, 3, 0, 12, 0, 1, false},
                                },
                            .faces = faces,
                            .voices = voices,
                            .stats = {.speed = 7, .jumpPower = 15, .heavy = 3, .defenseType = 0, .energy = 100}});
    // Reading one row: `k1` has power 40, hit type 2, a push of 5 and 3, a hurt time of 450, hurt
    // type 0 and does not break a guard. In the human and giant tables, rows with hurt type 1
    // carry a hurt time of 0. Some rows belong to launched clips rather than to the giant's own
    // boxes: `踩踏`, `zh1`, `zh12`, `zh2` and `bs`. The energy of 500 also sets how long the form
    // lasts, since GiantClip drains it on every stage frame.
    form<GiantClip>(GIANT, {.attacks =
                                {
                                    {"踩踏", 5, 2, 3, 3, 300, 0, false},     {"rgj", 180, 7, 12, -9, 0, 1, false},
                                    {"k1", 40, 2, 5, 3, 450, 0, false},      {"k2", 50, 3, 6, -6, 600, 0, false},
                                    {"k3", 50, 3, 10, 15, 0, 1, false},      {"kj1", 80, 3, 3, -7, 450, 0, false},
                                    {"kj12", 100, 3, 15, -2, 0, 1, false},   {"kj2", 160, 3, 3, -9, 400, 0, true},
                                    {"zh1", 30, 1, 4, 0, 300, 0, false},     {"zh12", 40, 6, 6, -4, 300, 0, false},
                                    {"zh2", 20, 1, 5, 0, 300, 0, false},     {"zh3", 240, 5, 6, -12, 0, 1, true},
                                    {"zh32", 500, 5, 8, -14, 0, 1, true},    {"sh1", 0, 11, 0, 0, 1000, 0, true},
                                    {"sh12", 50, 3, 5, 0, 1000, 0, false},   {"sh2", 0, 11, 0, 0, 1000, 0, true},
                                    {"sh21", 20, 4, 0, 0, 1000, 0, false},   {"bs", 10, 4, 10, 0, 1000, 0, false},
                                    {"xbs", 350, 6, 10, -7, 0, 1, true},     {"cbs2", 50, 3, 4, 2, 800, 0, false},
                                    {"cbs3", 80, 3, 4, -3, 800, 0, false},   {"cbs4", 150, 3, 12, -3, 0, 1, false},
                                    {"cbs", 100, 3, 3, -6, 800, 0, false},
                                },
                            .faces = faces,
                            .voices = voices,
                            .stats = {.speed = 6, .jumpPower = 13, .heavy = 6, .defenseType = 0, .energy = 500}});
    // The "11" and "122" variants push the opponent backwards.
    form<WardenClip>(WARDEN, {.attacks =
                                  {
                                      {"k1", 30, 6, 2, -7, 600, 0, false},    {"k2", 50, 6, 4, -5, 300, 0, false},
                                      {"zh1", 30, 1, 4, 0, 300, 0, false},    {"zh12", 40, 6, 6, -4, 300, 0, false},
                                      {"zh11", 30, 1, -4, 0, 300, 0, false},  {"zh122", 40, 6, -6, -4, 300, 0, false},
                                  },
                              .stats = {.speed = 1, .jumpPower = 2, .heavy = 10, .defenseType = 0, .hp = 500, .energy = 1000}});
}

}  // namespace giantFormFighter
