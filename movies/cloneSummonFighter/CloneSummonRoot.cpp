/*
 * Registers what the fighter's two forms strike and move with, one attack table for each form
 * frame. The attack ids are the link to the clips: a hit box named by an id plus "atm", such as
 * the dragon's "zh1atm", strikes with the record registered here as "zh1". Both tables write to
 * the same set of records, so the numbers behind an id that the forms share depend on which form
 * frame was entered last.
 */
#include "CloneSummonRoot.h"

#include "GolemClip.h"
#include "SummonClip.h"
#include "SummonLook.h"

namespace cloneSummonFighter {

// The base receives the highest form frame, 3 here and 2 in the clone's root, so a form added
// after the golem needs a higher number. The two fields set in this body are written once for each
// root, unlike `fs`, which is written again whenever the first form registers.
CloneSummonRoot::CloneSummonRoot() : FighterRoot(GOLEM_FORM) {
    set("stoned", false);
    set("IS_dovrenik_risen", true);
    offerFace(SummonLook::figure(), {{"ready", SummonLook::stance()}, {"win", SummonLook::raise()}, {"lose", SummonLook::slump()}});
    // The rows are positional, so two swapped numbers still compile: "tz2" reads as power 30,
    // hitType 7, hitx 6, hity -8, hurtTime 0, hurtType 1 and isBreakDef false. An id renamed here
    // needs the same change in the box that strikes with it, for example "gdi" in the effect
    // looks. The `then` step puts `fs` back to 0 on each registration, so a return from the golem
    // form allows the full six summons again.
    form<SummonClip>(FIRST_FORM,
                     {.attacks =
                          {
                              // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                              {"tk", 50, 6, 5, 5, 500, 0, false},
                              {"tz", 20, 2, 3, 3, 300, 0, false},
                              {"tz2", 30, 7, 6, -8, 0, 1, false},
                              {"sh2", 30, 1, 3, 0, 300, 0, false},
                              {"sh22", 50, 6, 8, 0, 0, 1, false},
                              {"k1", 30, 0, 3, 0, 500, 0, false},
                              {"k2", 30, 0, 3, 0, 500, 0, false},
                              {"k30", 10, 10, 0, 0, 500, 0, false},
                              {"k3", 40, 5, 0, 0, 500, 0, false},
                              {"k4", 50, 3, 0, -5, 800, 0, false},
                              {"k5", 50, 5, 0, -20, 600, 1, false},
                              {"zh3", 105, 3, 0, 0, 4000, 0, true},
                              {"bs0", 100, 3, 0, 0, 2000, 0, false},
                              {"bs1", 70, 5, 0, 0, 2000, 0, true},
                              {"bs2", 50, 4, 0, 0, 1000, 0, true},
                              {"bs3", 50, 4, 0, 0, 2000, 1, true},
                              {"qhk", 60, 5, 0, -5, 1000, 0, true},
                              {"sbs1", 20, 1, 4, 0, 1000, 0, true},
                              {"sbs2", 50, 10, 0, 0, 1000, 0, true},
                              {"sbs3", 30, 11, 0, 0, 5000, 0, true},
                              {"bs4", 40, 1, 2, -2, 800, 0, false},
                              {"bs5", 10, 1, 8, 0, 800, 0, false},
                              {"bs6", 50, 6, 15, 0, 0, 1, true},
                              {"bz", 20, 5, 0, 0, 800, 1, false},
                              {"gdi", 30, 4, 0, 0, 1000, 0, true},
                              {"cbs1", 150, 10, 0, 0, 5000, 0, true},
                              {"cbs2", 10, 2, 0, 0, 5000, 0, true},
                              {"cbs3", 250, 7, 10, -10, 1000, 1, true},
                              {"zh1", 20, 1, 7, -4, 1000, 0, false},
                              {"zh12", 20, 1, -4, 4, 1000, 0, false},
                              {"zh13", 30, 3, 8, -7, 2000, 1, false},
                              {"sh", 10, 11, 0, 0, 2000, 0, true},
                              {"sh1", 50, 3, 4, 0, 1200, 0, true},
                              {"kj2", 20, 2, 4, 0, 800, 0, false},
                              {"kj22", 20, 3, 4, -5, 800, 0, false},
                              {"kj23", 30, 3, 1, 0, 800, 0, false},
                              {"kj24", 10, 11, 0, 0, 4000, 0, true},
                              {"kj25", 100, 5, 10, -10, 0, 1, false},
                              {"mr", 150, 5, 8, -8, 0, 1, true},
                              {"sqm", 100, 3, 10, 0, 0, 1, false},
                              {"zh2", 60, 3, 10, 0, 500, 0, true},
                          },
                      .voices = {.hurt = {"snd_hurt"}, .hurtFly = {"snd_fly"}, .die = {"snd_die"}},
                      .stats = {.speed = 11, .jumpPower = 15, .heavy = 4, .defenseType = 1, .hp = 1200, .energy = 200},
                      .then = fs.set(0)});
    // Seven of these ids, "k1", "k2", "k3", "zh1", "zh12", "kj2" and "kj22", also stand in the
    // first form's table and take new numbers here: "k1" goes from power 30 without isBreakDef to
    // power 70 with it. That is why the way back must register the first table again in full. HP
    // and energy are left out so that changing form does not refill them.
    form<GolemClip>(GOLEM_FORM, {.attacks =
                                     {
                                         {"k1", 70, 3, 4, -4, 400, 0, true},
                                         {"k2", 80, 3, -2, 5, 500, 0, true},
                                         {"zh1", 70, 5, 0, 0, 500, 0, true},
                                         {"zh12", 70, 7, 5, 10, 0, 1, true},
                                         {"walk", 30, 3, 8, 8, 0, 1, true},
                                         {"k3", 90, 5, 8, 0, 0, 1, true},
                                         {"kj2", 40, 1, 30, -3, 500, 0, true},
                                         {"kj22", 50, 5, 8, -5, 0, 1, true},
                                         {"ld", 80, 3, 5, 10, 0, 1, true},
                                         {"kj10", 30, 2, 0, 0, 500, 0, true},
                                         {"kj1", 100, 3, 0, 0, 2000, 0, true},
                                         {"kj12", 20, 5, 0, 0, 0, 1, true},
                                     },
                                 .stats = {.speed = 6, .jumpPower = 8, .heavy = 10, .defenseType = 1}});
}

}  // namespace cloneSummonFighter
