/*
 * Builds one MoveArt for a move at a time from key poses, strikes and marks, all placed on frames
 * counted from that move's own first frame. The methods keep no state and do not call one another:
 * they read poses from CompactLook and share the helpers S, K and dial, so they can be called in
 * any order. Strikes and marks are timed against the poses beside them, so moving a pose means
 * moving the windows that depend on it. Strike ids such as "k1" and "yiva" are the same strings as
 * the attack ids in CompactRoot, so a rename has to be made in both places.
 */
#include "CompactMoves.h"

#include "CompactLook.h"
#include "MarkSet.h"
#include "StrikeSet.h"

namespace compactStopFighter {

using kit::Mark;
using kit::MoveArt;
using L = CompactLook;

namespace {

// Box sizes for blows that give none of their own, as in jab's "k1". A call with two more numbers
// sets its own size, as the dive does with 60 by 60.
const kit::StrikeSet S{{.hand = {54, 44}, .foot = {60, 50}}};
// Brass is the colour for marks that name none, such as the first burst in palms, while slashes
// start from their own blue settings.
const kit::MarkSet K{{.color = L::brass, .slash = {.x = 40, .y = -55, .size = 55, .color = L::stillBlue}}};
// A brass ring centred on the body. Its window usually covers the build-up to a blow: in rising it
// runs from 30 to 38, from the gather pose to the palm pose.
Mark dial(int from, int to, double size = 70) {
    return {.kind = Mark::Kind::Ring, .from = from, .to = to, .x = 0, .y = -55, .size = size, .color = L::brass};
}

}  // namespace

MoveArt CompactMoves::stand() { return {.poses = {{0, L::stance()}}}; }

// The last pose repeats the first, so playing the walk again starts without a jump in the legs.
MoveArt CompactMoves::walk() { return {.poses = {{0, L::stride(true)}, {4, L::stride(false)}, {9, L::stride(true)}}}; }

MoveArt CompactMoves::guard() { return {.poses = {{0, L::stock().guard()}}}; }

MoveArt CompactMoves::crouch() { return {.poses = {{0, L::stock().crouch()}}}; }

MoveArt CompactMoves::air() { return {.poses = {{0, L::tuck()}}}; }

// Giving the dash at both 0 and 6 holds it for that stretch, and the blue shadow covers the same
// frames behind the body.
MoveArt CompactMoves::blink() {
    return {.poses = {{0, L::dash()}, {6, L::dash()}, {12, L::stance()}},
            .marks = {{.kind = Mark::Kind::Shadow, .from = 0, .to = 6, .x = -60, .y = -50, .size = 60, .color = L::stillBlue}}};
}

MoveArt CompactMoves::landing() { return {.poses = {{0, L::stock().crouch()}, {10, L::stock().crouch()}, {20, L::stance()}}}; }

// The kick is held from 6 to 13, one frame wider on each side than the strike window of 7 to 12.
// The box is placed from the foot, so the leg has to be out for the whole window.
MoveArt CompactMoves::airRush() {
    return {.poses = {{0, L::tuck()}, {6, L::kick()}, {13, L::kick()}, {17, L::tuck()}},
            .strikes = {S.foot("tkatm", 7, 12)},
            .marks = {K.slash(7, 12, 10)}};
}

// The strike ends at 22, before the pose changes from dive to crouch between 23 and 24. The burst
// begins on the crouch's frame, near the floor at y -10.
MoveArt CompactMoves::dive() {
    return {.poses = {{0, L::tuck()}, {4, L::dive()}, {23, L::dive()}, {24, L::stock().crouch()}, {35, L::stance()}},
            .strikes = {S.fist("kj2atm", 5, 22, 60, 60)},
            .marks = {{.kind = Mark::Kind::Wind, .from = 4, .to = 23, .x = 0, .y = -90, .size = 50, .color = L::stillBlue},
                      K.burst(24, 0, -10, 80, L::blastColor)}};
}

MoveArt CompactMoves::jab() {
    return {.poses = {{0, L::stance()}, {7, L::jab()}, {14, L::jab()}, {25, L::stance()}}, .strikes = {S.fist("k1", 8, 12)}};
}

MoveArt CompactMoves::drift() {
    return {.poses = {{0, L::stance()}, {18, L::sweep()}, {42, L::sweep()}, {47, L::dash()}, {64, L::stance()}},
            .strikes = {S.fist("k2", 20, 40, 70, 60)},
            .marks = {K.slash(20, 40, -20)}};
}

// There is no wind-up: the move opens in the kick and strikes on frames 1 and 2, since the stance
// returns at 3.
MoveArt CompactMoves::snap() { return {.poses = {{0, L::kick()}, {3, L::stance()}}, .strikes = {S.foot("k3", 1, 2)}}; }

// Two separate attacks with a gap from 21 to 24 between their windows. Each burst follows the
// opening of its window by one frame, brass at 11 and blue at 26, which tells the two blows apart.
MoveArt CompactMoves::palms() {
    return {.poses = {{0, L::stance()}, {9, L::palm()}, {22, L::jab()}, {33, L::palm()}, {46, L::stance()}},
            .strikes = {S.fist("I1", 10, 20), S.fist("WI1", 25, 32)},
            .marks = {K.burst(11, 50, -60, 40), K.burst(26, 50, -60, 40, L::stillBlue)}};
}

MoveArt CompactMoves::rush() {
    return {.poses = {{0, L::stance()}, {24, L::dash()}, {26, L::jab()}, {34, L::kick()}, {49, L::stance()}},
            .strikes = {S.fist("I2", 26, 32), S.foot("WI2", 34, 39)},
            .marks = {K.slash(26, 32, 0), K.slash(34, 39, -60)}};
}

MoveArt CompactMoves::rising() {
    return {.poses = {{0, L::stance()}, {30, L::gather()}, {38, L::palm()}, {51, L::sweep()}, {75, L::stance()}},
            .strikes = {S.fist("yiv", 39, 48, 64, 60), S.fist("yiva", 51, 59, 70, 70)},
            .marks = {dial(30, 38, 50), K.slash(51, 59, -40, 70)}};
}

// The art has no strike of its own, only the push of the palm and a flash on the same frame, 13.
MoveArt CompactMoves::shot() {
    return {.poses = {{0, L::stance()}, {10, L::gather()}, {13, L::palm()}, {26, L::stance()}}, .marks = {K.burst(13, 50, -60, 45, L::stillBlue)}};
}

MoveArt CompactMoves::throwOver() {
    return {.poses = {{0, L::stance()}, {13, L::jab()}, {20, L::sweep()}, {30, L::stance()}},
            .strikes = {S.fist("sh1atm", 14, 16), S.fist("sh12atm", 20, 26, 70, 60)}};
}

// The gather is held from 24 to 40, and the dial and the aura both end with it at 40.
MoveArt CompactMoves::timeStop() {
    return {.poses = {{0, L::stance()}, {24, L::gather()}, {40, L::gather()}, {45, L::stance()}},
            .marks = {dial(24, 40, 90), {.kind = Mark::Kind::Aura, .from = 26, .to = 40, .x = 0, .y = -55, .size = 55, .color = L::stillBlue}}};
}

MoveArt CompactMoves::backThrow() {
    return {.poses = {{0, L::stance()}, {25, L::jab()}, {32, L::kick()}, {41, L::stance()}},
            .strikes = {S.fist("sh2atm", 26, 28), S.foot("sh22atm", 32, 36)}};
}

// Ends in the dash and not in the stance, so whatever plays next takes over from a dash.
MoveArt CompactMoves::leadIn() { return {.poses = {{0, L::stance()}, {13, L::dash()}, {17, L::dash()}}}; }

MoveArt CompactMoves::windUp() { return {.poses = {{0, L::stance()}, {20, L::gather()}, {40, L::raise()}, {48, L::stance()}}}; }

// "dapp" and "kick" are open for a single frame each, 31 and 51, because a window includes both
// its ends. These are the very frames on which the palm and kick poses arrive, so shifting a pose
// without its strike would place the box from another pose.
MoveArt CompactMoves::super() {
    // Jab, electric palm, then the kick that sends the opponent off: the kick's long push
    // comes last, so that the two blows before it land close by.
    return {.poses = {{0, L::stance()}, {7, L::gather()}, {17, L::jab()}, {24, L::stance()}, {31, L::palm()}, {40, L::sweep()},
                      {51, L::kick()}, {60, L::stance()}},
            .strikes = {S.fist("dap", 17, 23), S.fist("dapp", 31, 31, 80, 70), S.foot("kick", 51, 51, 100, 60)},
            .marks = {dial(7, 15), K.slash(17, 23, 10), K.burst(32, 60, -60, 70), K.slash(51, 59, -30)}};
}

// This strike is written out in full because it needs an offset from the joint: 75 forward and 60
// up from the front foot.
MoveArt CompactMoves::carry() {
    return {.poses = {{0, L::stance()}, {53, L::gather()}, {75, L::dash()}, {116, L::kick()}, {126, L::sweep()}, {160, L::stance()}},
            // A high kick at the carry point, where the carried opponent hangs.
            .strikes = {{.id = "kicku", .from = 116, .to = 117, .w = 80, .h = 80, .joint = kit::Figure::Joint::FootFront, .dx = 75, .dy = -60}},
            .marks = {dial(53, 75, 80), {.kind = Mark::Kind::Wind, .from = 75, .to = 160, .x = 30, .y = -50, .size = 70, .color = L::stillBlue}}};
}

// Four windows follow one another without overlap: 135 to 142, 143 to 150, 154 to 162 and 164 to
// 172. The last two boxes grow, up to 120 by 100. The tuck at 134 and the dive at 135 are one
// frame apart, so the drop begins abruptly.
MoveArt CompactMoves::ultimate() {
    return {.poses = {{0, L::stance()}, {2, L::gather()}, {82, L::dash()}, {134, L::tuck()}, {135, L::dive()}, {152, L::stock().crouch()},
                      {160, L::palm()}, {190, L::stance()}},
            .strikes = {S.fist("cbs1atm", 135, 142, 70, 70), S.fist("cbs2atm", 143, 150, 70, 70), S.fist("cbs3atm", 154, 162, 90, 80),
                        S.fist("cbsatm", 164, 172, 120, 100)},
            .marks = {dial(2, 80, 110),
                      {.kind = Mark::Kind::Orb, .from = 135, .to = 151, .x = 0, .y = -50, .size = 60, .color = L::brass},
                      K.burst(153, 0, -40, 120, L::blastColor), K.burst(165, 0, -50, 140, L::stillBlue)}};
}

MoveArt CompactMoves::hurt() { return {.poses = {{0, L::stock().hurt()}}}; }

MoveArt CompactMoves::lying() { return {.poses = {{0, L::stock().lying()}}}; }

MoveArt CompactMoves::getUp() { return {.poses = {{0, L::stock().lying()}, {12, L::stock().crouch()}, {20, L::stance()}}}; }

MoveArt CompactMoves::intro() {
    return {.poses = {{0, L::gather()}, {30, L::gather()}, {50, L::stance()}}, .marks = {dial(0, 40, 90)}};
}

// Stays in the raised pose, the same one CompactRoot offers as the "win" face; lose likewise ends
// in the slump used for the "lose" face.
MoveArt CompactMoves::win() { return {.poses = {{0, L::stance()}, {20, L::raise()}}, .marks = {dial(20, 54, 70)}}; }

MoveArt CompactMoves::lose() { return {.poses = {{0, L::stock().hurt()}, {12, L::slump()}}}; }

}  // namespace compactStopFighter
