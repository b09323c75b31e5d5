/*
 * Registers three fighters on frames 2, 3 and 4 of one root, all from its constructor. The faces
 * offered to the roster come first, then one `form` call a frame gives the attack table,
 * portraits, voices and stats. Frame 2 names its clip class as a template argument, while frames 3
 * and 4 pass a function that builds a GuestClip from a figure and a move list. Those two therefore
 * share their clip code and differ only in the data given here.
 */
#include "RateRoot.h"

#include "GuestClip.h"
#include "RateClip.h"
#include "RateLook.h"

namespace frameRateFighter {

using L = RateLook;

namespace {

// Both guest fighters read this one list, so a changed entry changes the portraits on frame 3 and
// on frame 4.
const std::vector<kit::SuperFace> guestFaces{{"岚生1", "bsface1"}, {"岚生2", "bsface2"}, {"岚生3", "bsface3"}, {"岚生4", "bsface4"}};
// One sound answers all three events for both guests, unlike the fighter on frame 2, which names a
// different one for each.
const kit::Voices guestVoices{.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}};

}  // namespace

// The 4 given to FighterRoot has to cover the highest frame registered below, so a fighter on a
// further frame needs it raised as well.
RateRoot::RateRoot() : FighterRoot(4) {
    // Each roster record draws the fighter of the frame it starts on.
    offerFaces({{2, L::first()}, {3, L::second()}, {4, L::third()}},
               {{"ready", L::stance()}, {"win", L::raise()}, {"lose", L::slump()}});
    // Read a row by the field list above it: "sut" has power 120, hitType 3, hitx 34, hity -3,
    // hurtTime 300, hurtType 1 and breaks a guard. The id is the link to the clips. A hit box
    // carries it with "atm" added, as TolviheClip's "kkatm" does for "kk", and TuongClip names
    // "daplai" directly in strikeTarget. Rename an id here and those strings must change with it.
    // This is also the only one of the three forms that sets an energy; the other two leave the
    // field at its default.
    form<RateClip>(2, {.attacks =
                           {
                               // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                               {"sut", 120, 3, 34, -3, 300, 1, true},
                               {"daplai", 20, 0, -7, -5, 300, 1, true},
                               {"d1", 34, 3, 2, 0, 300, 0, false},
                               {"d2", 7, 2, 2, 0, 300, 0, false},
                               {"tolvi", 77, 5, 12, -3, 770, 0, true},
                               {"pl2", 21, 0, 0, 0, 520, 0, true},
                               {"danhtungne", 160, 5, 52, -5, 770, 1, true},
                               {"dalena", 77, 3, 7, -12, 770, 0, true},
                               {"bung", 160, 5, 61, -5, 770, 1, true},
                               {"tengx2", 140, 6, 5, -3, 770, 1, true},
                               {"kk", 12, 0, 0, 0, 770, 0, true},
                               {"kk2", 43, 5, 43, -2, 770, 1, true},
                               {"bat", 5, 11, 0, 0, 770, 0, true},
                               {"dab", 84, 3, 3, 0, 770, 0, true},
                               {"xanh", 12, 0, 0, 0, 770, 0, true},
                               {"xanh2", 52, 5, 34, -3, 770, 1, true},
                               {"plt", 12, 2, 0, 0, 770, 0, true},
                               {"plt2", 52, 5, 0, 5, 770, 0, true},
                               {"ht", 230, 5, 61, -3, 770, 1, true},
                               {"red", 320, 5, 77, -3, 770, 1, true},
                               {"in4", 0, 0, 0, 0, 77000, 0, true},
                               {"bedau", 1200, 0, 0, 0, 77000, 0, true},
                               {"vora", 26, 0, 5, -3, 77000, 1, true},
                               {"natoc", 7777777, 0, 5, -3, 77000, 1, true},
                               {"hollow", 1600, 9, 3, -5, 340, 1, true},
                               {"purple", 0, 0, 0, 0, 77000, 0, true},
                               {"purple2", 0, 0, 0, 0, 77000, 0, true},
                               {"purple3", 77777777, 9, 0, -7, 340, 1, true},
                           },
                       .faces = {{"nen1", "nen1"}, {"nen2", "nen2"}, {"nen3", "nen3"}},
                       .voices = {.hurt = {"dau1"}, .hurtFly = {"dau2"}, .die = {"dau3"}},
                       .stats = {.speed = 7.7, .jumpPower = 16, .heavy = 3, .defenseType = 1, .energy = 160}});
    // The ids belong to this form's own table, so they may return in another form with other
    // values: "k1" has power 20 here and 25 on frame 4. The closing lambda makes a new GuestClip
    // at each call, with this fighter's figure and moves; the two arguments must be changed
    // together, since the moves' hit boxes have to match the ids listed here.
    form(3,
         {.attacks =
              {
                  {"tk", 60, 2, 3, 6, 300, 0, false},
                  {"tz", 80, 3, 3, 5, 400, 0, false},
                  {"k1", 20, 1, 2, 0, 300, 0, false},
                  {"k2", 60, 3, 3, 0, 300, 0, false},
                  {"k3", 60, 6, 2, -7, 500, 0, false},
                  {"kj1", 200, 3, 10, 0, 0, 1, false},
                  {"kj2", 10, 11, 0, 0, 800, 0, true},
                  {"kj21", 190, 3, 15, 0, 0, 1, false},
                  {"zh1", 20, 1, 2, 0, 500, 0, false},
                  {"zh11", 20, 2, -4, 0, 500, 0, false},
                  {"zh2", 60, 3, 10, 0, 0, 1, false},
                  {"sh1", 0, 11, 0, 0, 1000, 0, true},
                  {"sh12", 50, 6, 5, -3, 1000, 0, false},
                  {"sh2", 0, 11, 0, 0, 1000, 0, true},
                  {"sh22", 150, 3, 10, 0, 1000, 1, false},
                  {"zh3", 20, 1, 0, -5, 500, 0, false},
                  {"bs1", 30, 4, 6, 0, 800, 0, false},
                  {"bs2", 130, 5, 10, 0, 0, 1, false},
                  {"sbs", 350, 3, 15, -15, 0, 1, false},
                  {"cbs", 500, 5, 50, 0, 0, 1, false},
              },
          .faces = guestFaces,
          .voices = guestVoices,
          .stats = {.speed = 8.4, .jumpPower = 15, .heavy = 4, .defenseType = 1}},
         [] { return rt::make<GuestClip>(L::second(), GuestClip::secondMoves()); });
    // Follow-up hits have rows of their own, so one move can change its force from blow to blow:
    // "zh3", "zh32" and "zh33" have powers 20, 30 and 30, and only the last has hurtType 1.
    // Leaving a row out would leave the hit box of that name without its values.
    form(4,
         {.attacks =
              {
                  {"tk", 40, 3, 3, 6, 300, 0, false},
                  {"tz", 80, 3, 3, 5, 400, 0, false},
                  {"k1", 25, 1, 2, 0, 400, 0, false},
                  {"k2", 50, 3, 10, 0, 600, 0, false},
                  {"k3", 80, 6, -7, -7, 600, 0, false},
                  {"kj1", 120, 5, 8, -5, 0, 1, true},
                  {"kj2", 100, 5, 8, -5, 300, 1, false},
                  {"zh1", 60, 3, 7, -3, 0, 1, false},
                  {"zh2", 110, 5, 10, 0, 0, 1, false},
                  {"zh3", 20, 1, 2, -5, 500, 0, false},
                  {"zh32", 30, 1, 0, -6, 500, 0, false},
                  {"zh33", 30, 1, 5, -8, 500, 1, false},
                  {"sh1", 0, 11, 0, 0, 1000, 0, true},
                  {"sh12", 50, 6, 5, -3, 1000, 0, false},
                  {"sh2", 0, 11, 0, 0, 1000, 0, true},
                  {"sh22", 150, 3, 10, 0, 1000, 1, false},
                  {"bs", 50, 3, 5, 0, 500, 0, false},
                  {"bs1", 100, 5, 20, 0, 0, 1, true},
                  {"sbs", 350, 3, 10, -15, 0, 1, false},
                  {"cbs", 350, 5, 20, 0, 0, 1, false},
                  {"cbs2", 100, 5, 20, 0, 1000, 0, false},
                  {"cbs3", 300, 5, 20, -20, 1000, 1, false},
              },
          .faces = guestFaces,
          .voices = guestVoices,
          .stats = {.speed = 10, .jumpPower = 15, .heavy = 5, .defenseType = 1}},
         [] { return rt::make<GuestClip>(L::third(), GuestClip::thirdMoves()); });
}

}  // namespace frameRateFighter
