/*
 * Sets up three playable forms when the root is constructed: the base gets one picture per form
 * frame plus three named poses, then frames 2, 3 and 4 are each bound to a clip class with its
 * attack rows, voices and statistics. The picture frames and the form frames have to agree, since
 * a fighter is drawn by the frame it starts on. The work is done once, in the constructor; later
 * jumps between the frames rely on what it registered.
 */
#include "TrioRoot.h"

#include "FirstClip.h"
#include "SecondClip.h"
#include "ThirdClip.h"
#include "TrioLook.h"

namespace trioFighter {

using L = TrioLook;

TrioRoot::TrioRoot() : FighterRoot(4) {
    // Each roster record draws the fighter of the frame it starts on.
    offerFaces({{2, L::first()}, {3, L::second()}, {4, L::third()}},
               {{"ready", L::stance()}, {"win", L::raise()}, {"lose", L::slump()}});
    // Shared by frames 2 and 4, so changing a sound here changes both the first and the third
    // fighter.
    const kit::Voices kaxo{.hurt = {"kaxodau1"}, .hurtFly = {"kaxodau2"}, .die = {"kaxodau3"}};
    // Rows are positional: "thuong1" reads as power 77, hitType 0, hitx 7, hity -12, hurtTime 400,
    // hurtType 1. Ids stay distinct across the three tables, because a switch adds the new form's
    // attacks to the same hit model.
    form<FirstClip>(2, {.attacks =
                            {
                                // id, power, hitType, hitx, hity, hurtTime, hurtType, isBreakDef
                                {"thuong1", 77, 0, 7, -12, 400, 1, true},
                                {"ball", 100, 6, 0, -3, 400, 1, true},
                                {"mc2", 100, 5, 0, 12, 400, 1, true},
                                {"mc", 16, 2, 0, 0, 400, 0, true},
                                {"redx", 340, 0, 100, -12, 400, 1, true},
                                {"ddd", 0, 0, 0, 0, 7700000, 0, true},
                                {"kinhvo", 25, 0, 7, 0, 7700000, 1, true},
                                {"bedau", 1200, 0, 0, 0, 7700000, 0, true},
                                {"purple", 1200, 9, 3, -12, 7700000, 1, true},
                            },
                        .voices = kaxo,
                        .stats = {.speed = 7, .jumpPower = 15, .heavy = 3, .defenseType = 1, .energy = 120}});
    // The voice numbers run the other way from kaxo: here hurt takes 2 and hurtFly takes 1.
    form<SecondClip>(3, {.attacks =
                             {
                                 {"ah", 61, 0, 16, -12, 300, 1, false},
                                 {"i1", 5, 0, -3, 0, 300, 0, true},
                                 {"iii", 43, 0, 0, 12, 300, 1, true},
                                 {"sevu", 120, 5, 7, -12, 300, 1, true},
                                 {"si", 5, 0, 0, 0, 300, 0, true},
                                 {"si2", 16, 5, 52, -12, 300, 1, true},
                             },
                         .voices = {.hurt = {"roqidau2"}, .hurtFly = {"roqidau1"}, .die = {"roqidau3"}},
                         .stats = {.speed = 7, .jumpPower = 13, .heavy = 2, .defenseType = 1, .energy = 120}});
    // hurtTime changes within this table: the first six rows use 300, the last four 770.
    form<ThirdClip>(4, {.attacks =
                            {
                                {"bom", 25, 5, 0, -12, 300, 1, true},
                                {"lixi", 77, 5, 0, 12, 300, 1, true},
                                {"o", 3, 2, 3, 0, 300, 0, false},
                                {"idol", 43, 5, 0, -12, 300, 1, false},
                                {"roi", 100, 5, 0, 12, 300, 1, true},
                                {"walllx", 52, 5, 5, -12, 300, 1, true},
                                {"duoi", 61, 0, 3, -5, 770, 0, false},
                                {"duoi1", 120, 5, 3, -12, 770, 1, true},
                                {"ulti", 21, 2, 1, 0, 770, 0, false},
                                {"ulti2", 25, 5, 0, -12, 770, 1, true},
                            },
                        .voices = kaxo,
                        .stats = {.speed = 5, .jumpPower = 17, .heavy = 5, .defenseType = 1, .energy = 250}});
}

}  // namespace trioFighter
