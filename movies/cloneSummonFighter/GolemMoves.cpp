/*
 * Returns each move's drawing as data: key poses, hit boxes tied to them, and effect marks in
 * front of or under the figure. Frame numbers are offsets from the move's first frame, so offset 5
 * of a move starting on 61 is clip frame 66. The golem's boxes and bursts come from the shared
 * sets S and K, while the puppet spells out its smaller boxes and borrows only the slash from K.
 * Nothing here keeps state, and the clip that plays a move must time its own steps to these
 * offsets.
 */
#include "GolemMoves.h"

#include "MarkSet.h"
#include "StrikeSet.h"
#include "SummonLook.h"

namespace cloneSummonFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using J = kit::Figure::Joint;
using L = SummonLook;

namespace {

// Fists and heels the golem's size; ember bursts and leaf cuts.
const kit::StrikeSet S{{.hand = {90, 70}, .foot = {110, 50}}};
// Defaults for the calls below: a burst lasts 6 frames in the ember colour, and a slash sits 55 px
// ahead and 65 px up in the leaf colour.
const kit::MarkSet K{{.color = L::emberColor, .burstFrames = 6, .slash = {.x = 55, .y = -65, .size = 70, .color = L::leafColor}}};
// Takes no y because dust always lies on the ground line, at 0.
Mark dust(int from, int to, double x, double size) {
    return {.kind = Mark::Kind::Crack, .from = from, .to = to, .x = x, .y = 0, .size = size, .color = L::stoneColor};
}
Mark leaf(int from, int to, double x, double y, double size) {
    return {.kind = Mark::Kind::Petals, .from = from, .to = to, .x = x, .y = y, .size = size, .color = L::leafColor};
}

}  // namespace

MoveArt GolemMoves::stand() { return {.poses = {{0, L::stance()}}}; }

// Ends on the stride it began with, so the loop from offset 39 back to 0 shows no jump. Each stomp
// pose, its foot box and its dust start together, on 11 and on 24.
MoveArt GolemMoves::walk() {
    return {.poses = {{0, L::stride(true)}, {11, L::stomp()}, {20, L::stride(false)}, {24, L::stomp()}, {39, L::stride(true)}},
            .strikes = {S.foot("walkatm", 11, 14), S.foot("walkatm", 24, 27)},
            .underMarks = {dust(11, 18, 40, 90), dust(24, 31, 40, 90)}};
}

MoveArt GolemMoves::intro() { return {.poses = {{0, L::stock().crouch()}, {8, L::raise()}, {18, L::stance()}}}; }

// The punch is keyed on 4 and again on 10, which holds the arm out for the whole box from 5 to 8.
// In the golem's clip that is 66 to 69, and the advance stops on 70.
MoveArt GolemMoves::punch1() {
    return {.poses = {{0, L::stance()}, {4, L::punch()}, {10, L::punch()}, {14, L::stance()}}, .strikes = {S.fist("k1atm", 5, 8)},
            .marks = {K.burst(6, 90, -90, 60)}};
}

MoveArt GolemMoves::punch2() {
    // This fist passes its own size, 110 by 80, in place of the 90 by 70 default.
    return {.poses = {{0, L::stance()}, {4, L::chop()}, {10, L::chop()}, {19, L::stance()}}, .strikes = {S.fist("k2atm", 5, 8, 110, 80)},
            .marks = {K.burst(5, 90, -60, 70)}};
}

// The foot box, burst and dust all start with the stomp on 16, the offset on which the clip
// launches its dragon.
MoveArt GolemMoves::dragon() {
    return {.poses = {{0, L::stance()}, {4, L::conjure()}, {16, L::stomp()}, {26, L::stance()}},
            .strikes = {S.foot("ldatm", 16, 19, 160, 60)},
            .marks = {K.burst(16, 60, -20, 90)},
            .underMarks = {dust(16, 24, 60, 140)}};
}

// Has no strikes because the stones do the hitting. The three punch keys on 6, 13 and 20 match the
// clip's shots on 129, 136 and 143 for a move that starts on 123.
MoveArt GolemMoves::volley() {
    return {.poses = {{0, L::stance()}, {6, L::punch()}, {13, L::punch()}, {20, L::punch()}, {37, L::stance()}}};
}

// The dash pose on 8 leads into the punch on 11, when the box opens and the clip begins its push.
MoveArt GolemMoves::charge() {
    return {.poses = {{0, L::stance()}, {8, L::dash()}, {11, L::punch()}, {25, L::stance()}}, .strikes = {S.fist("k3atm", 11, 17, 120, 110)},
            .marks = {K.burst(11, 80, -80, 90)}};
}

// Only the stomp and its dust are drawn here; the hand launched on the same offset, 3, brings its
// own boxes.
MoveArt GolemMoves::grasp() { return {.poses = {{0, L::stance()}, {3, L::stomp()}, {11, L::stance()}}, .underMarks = {dust(3, 10, 60, 100)}}; }
MoveArt GolemMoves::hurt() { return {.poses = {{0, L::hurt()}}}; }
MoveArt GolemMoves::fall() { return {.poses = {{0, L::hurt()}, {10, L::lying()}}}; }
MoveArt GolemMoves::lie() { return {.poses = {{0, L::lying()}}}; }
MoveArt GolemMoves::getUp() { return {.poses = {{0, L::lying()}, {8, L::stock().crouch()}, {13, L::stance()}}}; }
MoveArt GolemMoves::guard() { return {.poses = {{0, L::guard()}}}; }
MoveArt GolemMoves::crouch() { return {.poses = {{0, L::stock().crouch()}}}; }
MoveArt GolemMoves::jump() { return {.poses = {{0, L::tuck()}}}; }
MoveArt GolemMoves::win() { return {.poses = {{0, L::raise()}}, .marks = {K.burst(0, 0, -120, 80)}}; }
MoveArt GolemMoves::lose() { return {.poses = {{0, L::slump()}}}; }

// Three frames long in the golem's clip, 314 to 316, so the last key is on offset 2.
MoveArt GolemMoves::end() {
    return {.poses = {{0, L::raise()}, {2, L::stock().crouch()}}, .marks = {K.burst(0, 0, -90, 150)}, .underMarks = {dust(0, 2, 0, 160)}};
}

MoveArt PuppetMoves::stand() { return {.poses = {{0, L::stance()}}}; }
MoveArt PuppetMoves::guard() { return {.poses = {{0, L::guard()}}}; }
MoveArt PuppetMoves::crouch() { return {.poses = {{0, L::stock().crouch()}}}; }
MoveArt PuppetMoves::jump() { return {.poses = {{0, L::tuck()}}}; }

MoveArt PuppetMoves::walk() { return {.poses = {{0, L::stride(true)}, {8, L::stride(false)}, {16, L::stride(true)}}}; }

// The leaves trail 30 px behind the figure and are gone before the stance returns on 9.
MoveArt PuppetMoves::dash() { return {.poses = {{0, L::dash()}, {9, L::stance()}}, .underMarks = {leaf(1, 6, -30, -40, 50)}}; }

MoveArt PuppetMoves::slash() {
    return {.poses = {{0, L::stance()}, {5, L::sweep()}, {12, L::sweep()}, {29, L::stance()}},
            .strikes = {{.id = "k1atm", .from = 6, .to = 10, .w = 70, .h = 50}},
            .marks = {K.slash(6, 10, -20)}};
}

// The box is tied to the front foot and opens on 8 with the stomp, so it follows the kick and not
// the body.
MoveArt PuppetMoves::hop() {
    return {.poses = {{0, L::stock().crouch()}, {5, L::tuck()}, {8, L::stomp()}, {16, L::tuck()}},
            .strikes = {{.id = "tkatm", .from = 8, .to = 12, .w = 70, .h = 50, .joint = J::FootFront}}};
}

// Three separate windows share the id "k2atm", one for each thrust or sweep pose; the leaves on 60
// go with the closing conjure pose, which has no box.
MoveArt PuppetMoves::flurry() {
    return {.poses = {{0, L::stance()}, {11, L::thrust()}, {24, L::sweep()}, {35, L::thrust()}, {60, L::conjure()}, {73, L::stance()}},
            .strikes = {{.id = "k2atm", .from = 12, .to = 15, .w = 70, .h = 50},
                        {.id = "k2atm", .from = 25, .to = 28, .w = 70, .h = 50},
                        {.id = "k2atm", .from = 35, .to = 38, .w = 70, .h = 50}},
            .marks = {K.slash(12, 15, 10), K.slash(25, 28, -30), leaf(60, 66, 60, -70, 50)}};
}

// A long wind-up: nothing strikes until the chop on 75, when the box at the weapon's tip and the
// slash run together to 80.
MoveArt PuppetMoves::sweep() {
    return {.poses = {{0, L::stance()}, {70, L::conjure()}, {75, L::chop()}, {91, L::stance()}},
            .strikes = {{.id = "k3atm", .from = 75, .to = 80, .w = 100, .h = 60, .joint = J::WeaponTip}},
            .marks = {K.slash(75, 80, 60)}};
}

MoveArt PuppetMoves::landing() { return {.poses = {{0, L::stock().crouch()}, {15, L::stance()}}}; }
MoveArt PuppetMoves::getUp() { return {.poses = {{0, L::lying()}, {20, L::stock().crouch()}, {40, L::stance()}}}; }
MoveArt PuppetMoves::hurt() { return {.poses = {{0, L::hurt()}}}; }
// Starts from the hurt pose and is down by 8, unlike the golem's lie, which lies flat from offset
// 0.
MoveArt PuppetMoves::lie() { return {.poses = {{0, L::hurt()}, {8, L::lying()}}}; }
MoveArt PuppetMoves::win() { return {.poses = {{0, L::raise()}}}; }
MoveArt PuppetMoves::lose() { return {.poses = {{0, L::slump()}}}; }

}  // namespace cloneSummonFighter
