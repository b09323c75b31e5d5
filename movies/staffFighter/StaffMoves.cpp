/*
 * Supplies the drawn side of each move: key poses, blows and marks, returned as values that
 * StaffClip lays on its timeline. All frames here are offsets from the move's first frame, so
 * offset 0 of a move starting on 165 is frame 165. Blows open at the offset where the script
 * pushes, shakes or launches, or close to it, and the two must be changed together. A pose given
 * at two neighbouring keys is held between them. Moves without strikes either deal no damage or
 * leave it to a launched clip or to the move that follows.
 */
#include "StaffMoves.h"

#include "MarkSet.h"
#include "StaffLook.h"
#include "StrikeSet.h"

namespace staffFighter {

using kit::Mark;
using kit::MoveArt;
using L = StaffLook;

namespace {

// Blows of the staff on its tip, grips and palms on the front hand; a swing sweeps the arc
// in front at the height of a standing body (the tip is up or behind at its middle), and so
// does a thrust that has to meet an opponent close by as well as one pushed back. A blow
// from the air comes down on an opponent ahead and below (`fromAbove`).
const kit::StrikeSet S{{.hand = {56, 50}, .tip = {70, 50}, .sweep = {150, 110}, .aroundAhead = 0, .sweepDy = -10}};
// Jade slashes, gold bursts and auras.
const kit::MarkSet K{{.color = L::goldColor, .burstFrames = 6, .slash = {.x = 55, .y = -70, .size = 70, .color = L::jadeColor},
                      .aura = {.y = -70, .size = 55}}};

// The sideways shift grows with half the width, so the near edge stays 20 behind the hip and extra
// width only adds reach ahead: 200 gives a shift of 80, 320 gives 140.
kit::Strike fromAbove(const char* id, int from, int to, double w = 200) {
    return {.id = id, .from = from, .to = to, .w = w, .h = 260, .joint = kit::Figure::Joint::Hip, .dx = w / 2 - 20, .dy = 90};
}

// A puff of ink around the body, laid under the figure by its callers except in intro().
Mark ink(int from, int to, double size = 60) {
    return {.kind = Mark::Kind::Smoke, .from = from, .to = to, .x = 0, .y = -40, .size = size, .color = L::inkColor};
}

}  // namespace

MoveArt StaffMoves::stand() { return {.poses = {{0, L::stance()}}}; }

MoveArt StaffMoves::guard() { return {.poses = {{0, L::brace()}}}; }

// Ends on the pose it began with, so the loop back to the first frame shows no jump.
MoveArt StaffMoves::walk() {
    return {.poses = {{0, L::stride(true)}, {11, L::stride(false)}, {22, L::stride(true)}}};
}

// The leaning pose is held over offsets 7 to 10, frames 36 to 39, which covers the fast movement
// from 37 to 39.
MoveArt StaffMoves::dash() {
    return {.poses = {{0, L::stance()}, {7, L::dash()}, {10, L::dash()}, {14, L::stance()}},
            .underMarks = {ink(7, 11, 70)}};
}

MoveArt StaffMoves::jumpStart() { return {.poses = {{0, L::stock().crouch()}}}; }

MoveArt StaffMoves::jump() { return {.poses = {{0, L::tuck()}}}; }

MoveArt StaffMoves::landing() { return {.poses = {{0, L::stock().crouch()}, {12, L::stock().crouch()}, {23, L::stance()}}}; }

// The slash appears with the box on offset 7 and outlasts it by two frames.
MoveArt StaffMoves::airSwing() {
    return {.poses = {{0, L::tuck()}, {5, L::overhead()}, {9, L::sweep()}, {16, L::sweep()}, {23, L::tuck()}},
            .strikes = {S.sweep("tkatm", 7, 10, 130, 110, 20)},
            .marks = {K.slash(7, 12, 60)}};
}

// The second blow covers offsets 8 to 11, frames 112 to 115. That is exactly the looped part, so
// its box is out for the whole fall; its width of 320 reaches further than the first blow's
// default 200.
MoveArt StaffMoves::airSkill() {
    return {.poses = {{0, L::tuck()}, {2, L::overhead()}, {6, L::sweep()}, {8, L::vault()}, {11, L::vault()}},
            .strikes = {fromAbove("tz3atm", 2, 5), fromAbove("tz2atm", 8, 11, 320)},
            .marks = {K.slash(2, 6, 30, 60, L::goldColor)}};
}

// The box opens on offset 1, right after the touch-down, while the burst and crack wait for offset
// 3, the frame of the shake (119).
MoveArt StaffMoves::airSkillLanding() {
    return {.poses = {{0, L::overhead()}, {3, L::thrust()}, {12, L::stock().crouch()}, {21, L::stance()}},
            .strikes = {S.sweep("tzatm", 1, 4, 320, 120)},
            .marks = {K.burst(3, 60, -10, 70)},
            .underMarks = {{.kind = Mark::Kind::Crack, .from = 3, .to = 18, .x = 50, .y = 0, .size = 90, .color = L::inkColor}}};
}

// The blow and the flame open on offset 5, the frame of the strong push (143).
MoveArt StaffMoves::airFollowUp() {
    return {.poses = {{0, L::tuck()}, {5, L::spin()}, {12, L::sweep()}, {20, L::tuck()}, {26, L::tuck()}},
            .strikes = {fromAbove("tz4atm", 5, 8, 320)},
            .marks = {{.kind = Mark::Kind::Flame, .from = 5, .to = 13, .x = 70, .y = -70, .size = 60, .color = 0xFF7A3A}}};
}

MoveArt StaffMoves::firstCut() {
    return {.poses = {{0, L::stance()}, {2, L::thrust()}, {8, L::thrust()}, {15, L::stance()}},
            .strikes = {S.sweep("k1atm", 2, 5, 200, 80)},
            .marks = {K.slash(2, 6, 0, 60)}};
}

// Starts from the thrust that firstCut() strikes with, so the chained cut flows on from it.
MoveArt StaffMoves::secondCut() {
    return {.poses = {{0, L::thrust()}, {3, L::overhead()}, {7, L::sweep()}, {14, L::sweep()}, {20, L::stance()}},
            .strikes = {S.sweep("k2atm", 5, 8)},
            .marks = {K.slash(5, 9, 70)}};
}

// The box opens on offset 5 as the fighter leaves the ground (207); the later poses belong to the
// flight.
MoveArt StaffMoves::launcher() {
    return {.poses = {{0, L::brace()}, {4, L::sweep()}, {6, L::overhead()}, {14, L::vault()}, {27, L::tuck()}},
            .strikes = {S.sweep("k3atm", 5, 8, 140, 150, -30)},
            .marks = {K.slash(5, 11, -70, 90, L::goldColor)}};
}

// The first blow sits on the staff's tip and ends on offset 5, where the script stops the dash and
// may move him; the second, a wide sweep, opens two frames after that.
MoveArt StaffMoves::rush() {
    return {.poses = {{0, L::stance()}, {1, L::dash()}, {5, L::thrust()}, {9, L::thrust()}, {12, L::spin()},
                      {22, L::sweep()}, {34, L::stance()}},
            .strikes = {S.tip("k4atm", 2, 5), S.sweep("k41atm", 7, 10, 170, 120)},
            .marks = {K.slash(12, 20, 90, 110)},
            .underMarks = {ink(1, 6)}};
}

// Has no blow, since the counter itself is counterStrike(). The aura runs over offsets 10 to 31,
// frames 275 to 296, so the player sees exactly how long the counter is armed.
MoveArt StaffMoves::counterStance() {
    return {.poses = {{0, L::stance()}, {8, L::brace()}, {28, L::brace()}, {31, L::stance()}},
            .marks = {K.aura(10, 31, L::jadeColor)}};
}

MoveArt StaffMoves::counterStrike() {
    return {.poses = {{0, L::brace()}, {4, L::spin()}, {9, L::sweep()}, {16, L::thrust()}, {30, L::stance()}},
            .strikes = {S.sweep("kj1atm", 4, 7, 170, 130)},
            .marks = {K.slash(4, 12, 100, 110, L::goldColor), K.burst(9, 70, -60, 60)}};
}

// His own blow waits for offset 33, well after the last clone is launched on offset 19; until then
// he only dashes, with ink under him.
MoveArt StaffMoves::cloneRush() {
    return {.poses = {{0, L::stance()}, {3, L::dash()}, {24, L::dash()}, {33, L::thrust()}, {40, L::sweep()},
                      {56, L::stance()}},
            .strikes = {S.sweep("kj2atm", 33, 36, 150)},
            .marks = {K.slash(33, 39, 120, 90)},
            .underMarks = {ink(1, 24, 80)}};
}

// The box is 260 wide but only 70 high, long enough to reach ahead while he moves back.
MoveArt StaffMoves::hopBack() {
    return {.poses = {{0, L::stance()}, {8, L::gather()}, {11, L::thrust()}, {18, L::thrust()}, {31, L::stance()}},
            .strikes = {S.sweep("zh1atm", 11, 14, 260, 70)},
            .marks = {{.kind = Mark::Kind::Wind, .from = 11, .to = 18, .x = 90, .y = -70, .size = 80, .color = L::jadeColor}}};
}

MoveArt StaffMoves::risingSwing() {
    return {.poses = {{0, L::stance()}, {3, L::sweep()}, {7, L::overhead()}, {23, L::tuck()}},
            .strikes = {S.sweep("zh12atm", 3, 6, 260, 150, -30)},
            .marks = {K.slash(3, 8, -80, 80, L::goldColor)}};
}

// Begins overhead so that it can follow the dive of airDive() as well as start from the ground.
MoveArt StaffMoves::groundSlam() {
    return {.poses = {{0, L::overhead()}, {3, L::thrust()}, {14, L::stock().crouch()}, {23, L::stance()}},
            .strikes = {S.sweep("zh13atm", 2, 5, 260, 90, 20)},
            .marks = {K.burst(3, 70, -10, 80)},
            .underMarks = {{.kind = Mark::Kind::Crack, .from = 3, .to = 20, .x = 60, .y = 0, .size = 100, .color = L::inkColor}}};
}

// Carries no box: the dive hurts only through groundSlam(), which the floor starts. The diving
// pose and wind begin on offset 16, the frame the fall starts (487).
MoveArt StaffMoves::airDive() {
    return {.poses = {{0, L::tuck()}, {10, L::overhead()}, {16, L::vault()}, {32, L::vault()}},
            .marks = {{.kind = Mark::Kind::Wind, .from = 16, .to = 32, .x = 0, .y = -60, .size = 60, .angle = 90,
                       .color = L::jadeColor}}};
}

// The arm is up on offset 6, the frame the staff is launched (510), and stays up to offset 20
// while it falls.
MoveArt StaffMoves::staffStrike() {
    return {.poses = {{0, L::stance()}, {3, L::gather()}, {6, L::raise()}, {20, L::raise()}, {37, L::stance()}},
            .marks = {K.aura(3, 16, L::jadeColor)}};
}

MoveArt StaffMoves::risingSkill() {
    return {.poses = {{0, L::stance()}, {5, L::brace()}, {8, L::spin()}, {12, L::vault()}, {33, L::tuck()}},
            .strikes = {S.sweep("zh3atm", 6, 9, 140, 150, -30)},
            .marks = {K.slash(8, 16, -90, 110, L::jadeColor)}};
}

// Opens with a short grab on the fist at offset 0; the staff blow comes only after the heave, on
// offsets 12 to 15.
MoveArt StaffMoves::firstThrow() {
    return {.poses = {{0, L::grab()}, {6, L::heave()}, {14, L::thrust()}, {28, L::stance()}},
            .strikes = {S.fist("sh1atm", 0, 2), S.sweep("sh12atm", 12, 15, 160, 100)},
            .marks = {K.burst(13, 80, -40, 60)}};
}

// As firstThrow(), but with a spin before the blow, which therefore comes later, on offsets 20 to
// 23.
MoveArt StaffMoves::secondThrow() {
    return {.poses = {{0, L::grab()}, {5, L::heave()}, {16, L::spin()}, {22, L::overhead()}, {25, L::thrust()},
                      {40, L::stance()}},
            .strikes = {S.fist("sh2atm", 0, 2), S.sweep("sh22atm", 20, 23, 170, 120)},
            .marks = {K.slash(16, 22, 180, 110), K.burst(21, 70, -20, 90)}};
}

// Gathers until offset 58 and thrusts on 60, either side of the clone's launch on 59 (705). The
// clone deals the blows, so none are listed.
MoveArt StaffMoves::super() {
    return {.poses = {{0, L::stance()}, {25, L::gather()}, {58, L::gather()}, {60, L::thrust()}, {90, L::sweep()},
                      {105, L::stance()}},
            .marks = {K.aura(25, 60)},
            .underMarks = {ink(26, 60, 90)}};
}

// The overhead pose falls on offset 41, when he moves above the opponent (793), and the vault on
// 45, where the falling loop begins (797).
MoveArt StaffMoves::airSuper() {
    return {.poses = {{0, L::tuck()}, {7, L::gather()}, {29, L::gather()}, {41, L::overhead()}, {45, L::vault()}},
            .marks = {K.aura(7, 41)}};
}

// The box and first burst open on offset 0, because this move is entered by touching the floor and
// a delay would part the impact from the landing.
MoveArt StaffMoves::airSuperLanding() {
    return {.poses = {{0, L::thrust()}, {14, L::stock().crouch()}, {36, L::stance()}},
            .strikes = {S.around("bsatm", 0, 3, 260, 140)},
            .marks = {K.burst(0, 60, -20, 120), K.burst(4, 20, -60, 90, L::jadeColor)},
            .underMarks = {{.kind = Mark::Kind::Crack, .from = 0, .to = 28, .x = 50, .y = 0, .size = 150, .color = L::inkColor}}};
}

// The staff is raised on offset 9 for the launch (851) and brought down on 38, the frame of the
// heavy shake (880). The launched clip holds the boxes.
MoveArt StaffMoves::upSuper() {
    return {.poses = {{0, L::gather()}, {9, L::raise()}, {37, L::raise()}, {38, L::overhead()}, {54, L::stance()}},
            .marks = {K.aura(0, 38)}};
}

// Four blows: a whirl on offset 40, a sweep on 93, a thrust with the tip on 137 and a wide sweep
// on 145. The first and third each open on the frame after a super screen ends (936 and 1033).
MoveArt StaffMoves::hiddenUltimate() {
    return {.poses = {{0, L::gather()}, {39, L::spin()}, {67, L::spin()}, {93, L::sweep()}, {112, L::gather()},
                      {137, L::dash()}, {140, L::thrust()}, {169, L::stance()}},
            .strikes = {S.around("ycatm", 40, 43, 160, 120, -60), S.sweep("yc1atm", 93, 96, 170, 130),
                        S.tip("yc2atm", 137, 140, 160, 100), S.sweep("yc3atm", 145, 148, 260, 140, 10)},
            .marks = {K.aura(0, 40), K.slash(40, 66, 0, 140, L::goldColor), K.burst(93, 80, -60, 90), K.burst(138, 100, -60, 140)},
            .underMarks = {ink(3, 60, 120)}};
}

// The sweep on offset 150 matches the launch of the first slash (1217), the overhead on 174 his
// rise above the opponent (1241), and the vault held from 196 to 222 the looped fall (1263 to
// 1289).
MoveArt StaffMoves::ultimate() {
    return {.poses = {{0, L::stance()}, {20, L::gather()}, {34, L::vault()}, {64, L::gather()}, {100, L::spin()},
                      {147, L::spin()}, {150, L::sweep()}, {174, L::overhead()}, {196, L::vault()}, {222, L::vault()}},
            // The whirl and the rising blow strike once the super screen has ended (the fight's
            // hits wait while it holds) and the two slashes have cut, the fighter just above
            // the opponent.
            .strikes = {S.around("cbs3atm", 174, 177, 200, 180, 30), S.around("cbs4atm", 183, 186, 160, 180, 30)},
            .marks = {K.aura(20, 64), K.aura(64, 147, L::jadeColor), K.slash(174, 182, 45, 130, L::goldColor)},
            .underMarks = {ink(34, 100, 120)}};
}

// Unlike airSuperLanding(), the blow waits until offset 13, so the shake on 1304 and the first
// burst on offset 14 meet inside its box.
MoveArt StaffMoves::ultimateLanding() {
    return {.poses = {{0, L::thrust()}, {16, L::stock().crouch()}, {60, L::stock().crouch()}, {77, L::stance()}},
            .strikes = {S.around("cbsatm", 13, 16, 320, 160)},
            .marks = {K.burst(14, 40, -40, 180), K.burst(18, 0, -80, 140, L::jadeColor)},
            .underMarks = {{.kind = Mark::Kind::Crack, .from = 14, .to = 60, .x = 40, .y = 0, .size = 200, .color = L::inkColor}}};
}

MoveArt StaffMoves::beHit() { return {.poses = {{0, L::hurt()}}}; }

// One still pose that serves both rows of the flight; knockLie() likewise serves the two rows that
// follow.
MoveArt StaffMoves::knockFlight() { return {.poses = {{0, L::hurt()}}}; }

MoveArt StaffMoves::knockLie() { return {.poses = {{0, L::lying()}}}; }

// Already upright on offset 26, when the script starts the slow step back (1438).
MoveArt StaffMoves::wakeUp() {
    return {.poses = {{0, L::lying()}, {12, L::stock().crouch()}, {26, L::stance()}, {42, L::stance()}}};
}

MoveArt StaffMoves::getUp() { return {.poses = {{0, L::lying()}, {9, L::stock().crouch()}, {17, L::stance()}}}; }

// The slash is only drawn; with no strike listed, the entrance cannot hurt.
MoveArt StaffMoves::intro() {
    return {.poses = {{0, L::brace()}, {15, L::spin()}, {30, L::sweep()}, {45, L::stance()}},
            .marks = {K.slash(15, 30, 180, 100), ink(0, 15)}};
}

// The raised staff is reached on offset 40 and kept until the script stops the clip on its last
// frame.
MoveArt StaffMoves::win() { return {.poses = {{0, L::stance()}, {20, L::spin()}, {40, L::raise()}}}; }

MoveArt StaffMoves::lose() { return {.poses = {{0, L::slump()}}}; }

}  // namespace staffFighter
