/*
 * Turns the poses of EnergyLook into timed move art, with frames counted from the start of each
 * move. Moves of fixed timing list their keys directly, while the grab and the intro compute
 * theirs from the length passed in. The functions keep no state and return a new value on each
 * call.
 */
#include "EnergyMoves.h"

#include "BlowArt.h"
#include "EnergyLook.h"

namespace energyBarFighter {

using kit::Mark;
using kit::MoveArt;
using L = EnergyLook;

const kit::StrikeSet EnergyMoves::box{{.hand = {60, 50}, .foot = {64, 56}, .palms = {110, 120}}};

MoveArt EnergyMoves::stand() { return {.poses = {{0, L::stance()}}}; }

// The last key repeats the first, so the cycle closes on the pose it began with.
MoveArt EnergyMoves::walk() { return {.poses = {{0, L::stride(true)}, {8, L::stride(false)}, {16, L::stride(true)}}}; }

// The dash pose is keyed on both 1 and 7 to hold it for as long as the wind mark lasts; the stance
// returns by 11.
MoveArt EnergyMoves::dash() {
    return {.poses = {{0, L::stance()}, {1, L::dash()}, {7, L::dash()}, {11, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 1, .to = 7, .x = -40, .y = -50, .size = 70, .color = L::violet}}};
}

kit::BlowLook EnergyMoves::blowLook() {
    return {.stance = L::stance(),
            .windUp = L::crouch(),
            .air = L::tuck(),
            .tint = L::violet,
            .marks = {{.kind = Mark::Kind::Slash, .x = 60, .y = -70, .size = 60, .angle = -25, .past = 2},
                      {.kind = Mark::Kind::Blast, .x = 70, .y = -70, .size = 40, .past = 2}},
            .gather = L::gather(),
            .auraColor = L::violet,
            .strikePose = L::raiseRod(),
            .gatherMark = kit::SpanMark{.kind = Mark::Kind::Blast, .x = 70, .y = -70, .size = 70, .past = 3}};
}

MoveArt EnergyMoves::grab(int length, std::vector<kit::Strike> strikes, int holdFrom) {
    // holdFrom should lie between 2 and length - 2 to keep the keys in order. With length 30 and
    // holdFrom 10 the bolt runs from 2 to 10, the ring from 10 to 28, and the stance is back on
    // 29.
    MoveArt art{.poses = {{0, L::stance()}, {2, L::reach()}, {holdFrom, L::pull()}, {length - 2, L::pull()}, {length - 1, L::stance()}},
                .marks = {{.kind = Mark::Kind::Bolt, .from = 2, .to = holdFrom, .x = 40, .y = -70, .size = 8, .color = L::violet,
                           .toX = 220, .toY = -70},
                          {.kind = Mark::Kind::Ring, .from = holdFrom, .to = length - 2, .x = 80, .y = -70, .size = 60,
                           .color = L::violet}}};
    // In a short grab two keys can share a frame: length 6 with holdFrom 4 puts both pull keys on
    // 4.
    kit::oneKeyAFrame(art);
    art.strikes = std::move(strikes);
    return art;
}

MoveArt EnergyMoves::guard() { return held(L::guard()); }
MoveArt EnergyMoves::hurt() { return held(L::hurt()); }
MoveArt EnergyMoves::lying() { return held(L::lying()); }
MoveArt EnergyMoves::rise() { return {.poses = {{0, L::crouch()}, {6, L::stance()}}}; }
MoveArt EnergyMoves::land() { return {.poses = {{0, L::crouch()}, {6, L::stance()}}}; }
MoveArt EnergyMoves::jump() { return held(L::tuck()); }

MoveArt EnergyMoves::intro(int length) {
    // Integer division rounds the keys down: a length of 40 gives 0, 13, 26 and 39.
    return {.poses = {{0, L::crouch()}, {length / 3, L::gather()}, {length * 2 / 3, L::raiseRod()}, {length - 1, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 2, .to = length - 2, .x = 0, .y = -70, .size = 90, .color = L::violet}}};
}

MoveArt EnergyMoves::win() { return {.poses = {{0, L::stance()}, {15, L::raise()}}}; }
MoveArt EnergyMoves::lose() { return {.poses = {{0, L::hurt()}, {12, L::slump()}}}; }

}  // namespace energyBarFighter
