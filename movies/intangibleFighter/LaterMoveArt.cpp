/*
 * Describes each later move as a value built afresh per call: timed key poses, hit boxes, and
 * marks drawn over or under the figure. Two constant sets, S for boxes on the hand or fan tip and
 * K for recurring marks, supply the common sizes and colours, and a move writes out whatever they
 * don't cover. Poses, boxes and marks are tied together only by their frame numbers, so shifting a
 * hit means shifting its pose and its mark too. A pose keyed twice in a row holds the figure still
 * between the two frames.
 */
#include "LaterMoveArt.h"

#include "IntangibleLook.h"
#include "MarkSet.h"
#include "StrikeSet.h"

namespace intangibleFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Strike;
using J = kit::Figure::Joint;
using L = IntangibleLook;

namespace {

// Cuts of the fan on its tip, palms a little ahead of the front hand; veil slashes, warp
// rings and the veil's rifts.
const kit::StrikeSet S{{.hand = {90, 80}, .tip = {80, 60}, .handAhead = 10}};
// These are starting values; a call can give its own colour, as `woodDrop` does for its green
// slash. The colours are compile-time constants, so this set doesn't depend on another file's
// statics being ready first.
const kit::MarkSet K{{.slash = {.x = 50, .y = -70, .size = 70, .color = L::veilColor},
                      .ring = {.y = -60, .size = 70, .color = L::warpColor},
                      .trail = {.x = 60, .y = -10, .size = 90, .color = L::veilColor}}};

}  // namespace

// The summoning pose is held up to frame 24 and the cut is keyed at 25, so the box and the slash
// open on the same frame as the cut. The second hit comes at 35, inside the thrust held from 34 to
// 38.
MoveArt LaterMoveArt::seize() {
    // The cut comes after frame 666 (24), where the attack key takes the swallow instead.
    return {.poses = {{0, L::thrust()}, {6, L::summon()}, {24, L::summon()}, {25, L::fanCut()}, {30, L::stance()},
                      {34, L::thrust()}, {38, L::thrust()}, {46, L::stance()}},
            .strikes = {S.tip("zh21bsatm", 25, 29), S.fist("zh22atm", 35, 37, 110, 90)},
            .marks = {K.slash(25, 29, 30), {.kind = Mark::Kind::Blast, .from = 35, .to = 39, .x = 70, .y = -60, .size = 80, .color = 0x202030}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 0, .to = 22, .x = 0, .y = -65, .size = 60, .color = L::veilColor}}};
}

// Everything after the opening stance moves with `shift`: at 8, the capture box is open on 8 to 9,
// the pose holds until 18, the trail ends at 20 and the stance returns at 24. A shift of 0 would
// put two different poses on frame 0.
MoveArt LaterMoveArt::swallow(int shift) {
    return {.poses = {{0, L::stance()}, {shift, L::summon()}, {shift + 10, L::summon()}, {shift + 16, L::stance()}},
            .strikes = {S.fist("zhsatm", shift, shift + 1, 120, 120)},
            .underMarks = {K.trail(shift, shift + 12, 110)}};
}

// The spin is keyed one frame before the cut, so `from` has to be at least 2 to keep the keys in
// rising order. With 10 and 14, the spin is at 9, the cut and its box last from 10 to 14, the wind
// ends at 16 and the stance is back at 18.
MoveArt LaterMoveArt::sweep(const std::string& box, int from, int to) {
    // A spin into a forward cut: the fan sweeps through in front, where the opponent stands.
    return {.poses = {{0, L::tuck()}, {from - 1, L::spin()}, {from, L::fanCut()}, {to, L::fanCut()}, {to + 4, L::stance()}},
            .strikes = {S.tip(box, from, to, 110, 70)},
            .marks = {{.kind = Mark::Kind::Wind, .from = from, .to = to + 2, .x = 40, .y = -55, .size = 80, .color = L::woodColor}}};
}

MoveArt LaterMoveArt::storm() {
    // The cuts land on the opponent held at the hold point, close in front of the fighter.
    const auto onHeld = [](Strike s, double dx) {
        // Replaces the offset the set gave rather than adding to it, and works on a copy, since
        // the strike comes in by value.
        s.dx = dx;
        return s;
    };
    // Only the cuts at 75 and 85 carry a "swkjatm" box; the back cuts at 80 and 90 are picture
    // only. Offsets of -50 draw those two boxes in towards the fighter, while the spin's wider box
    // at 110 is pushed 110 ahead.
    MoveArt art{.poses = {{0, L::summon()}, {3, L::summon()}, {34, L::spin()}, {70, L::dash()}, {75, L::fanCut()},
                          {80, L::backCut()}, {85, L::fanCut()}, {90, L::backCut()}, {100, L::thrust()}, {110, L::spin()},
                          {125, L::fanCut()}, {130, L::tuck()}, {139, L::stance()}, {147, L::stance()}},
                .strikes = {onHeld(S.tip("swkjatm", 75, 79, 100), -50), onHeld(S.tip("swkjatm", 85, 89, 100), -50), S.fist("swkj1atm", 100, 102),
                            onHeld(S.tip("swkj0bsatm", 110, 114, 140, 100), 110), S.tip("swkj10atm", 125, 127)},
                .underMarks = {K.trail(2, 34, 140)}};
    // Gives eleven slashes, at 75, 80 and so on to 125, each ending two frames before the next
    // begins. Odd starts take the veil colour and even ones the warp colour, so the step has to
    // stay odd for the colours to alternate.
    for (int from = 75; from < 128; from += 5) art.marks.push_back(K.slash(from, from + 3, from * 7.0, 0, from % 2 ? L::veilColor : L::warpColor));
    art.marks.push_back({.kind = Mark::Kind::Flame, .from = 128, .to = 140, .x = 60, .y = -60, .size = 90, .color = L::fireColor});
    return art;
}

// The long hold to frame 40 is the wind-up; the box, the blast and the ring all open at 55 with
// the thrust. The trail lies under the figure for the whole 80 frames.
MoveArt LaterMoveArt::clap() {
    return {.poses = {{0, L::summon()}, {40, L::summon()}, {52, L::rise()}, {55, L::thrust()}, {62, L::thrust()}, {80, L::stance()}},
            .strikes = {S.fist("swbsarm1atm", 55, 57, 160, 140)},
            .marks = {{.kind = Mark::Kind::Blast, .from = 55, .to = 62, .x = 80, .y = -70, .size = 130, .color = L::veilColor},
                      K.ring(55, 60, 120, 0xFF2040)},
            .underMarks = {K.trail(0, 80, 150)}};
}

MoveArt LaterMoveArt::stakeLeap() {
    return {.poses = {{0, L::crouch()}, {7, L::tuck()}, {16, L::tuck()}, {18, L::fanCut()}, {24, L::tuck()}, {32, L::stance()}},
            .marks = {K.ring(7, 11), {.kind = Mark::Kind::Petals, .from = 18, .to = 26, .x = 40, .y = -40, .size = 60, .color = L::woodColor}}};
}

// Two separate hits: the fan's box spans the change from front cut to back cut, 10 to 18, and the
// fist's box fills the held thrust, 25 to 32. Frames 19 to 24 have no box.
MoveArt LaterMoveArt::woodDrop() {
    return {.poses = {{0, L::crouch()}, {2, L::tuck()}, {6, L::dive()}, {10, L::fanCut()}, {18, L::backCut()}, {25, L::thrust()},
                      {32, L::thrust()}, {38, L::tuck()}, {48, L::stance()}},
            .strikes = {S.tip("kj21atm", 10, 18), S.fist("kj22atm", 25, 32, 110, 90)},
            .marks = {K.slash(10, 18, 50, 0, L::woodColor),
                      {.kind = Mark::Kind::Flame, .from = 25, .to = 33, .x = 70, .y = -60, .size = 80, .color = L::fireColor}}};
}

// The art has no hit box, so the picture of the throw strikes nothing itself.
MoveArt LaterMoveArt::throwing() {
    return {.poses = {{0, L::stance()}, {10, L::rise()}, {12, L::fanCut()}, {16, L::backCut()}, {24, L::stance()}},
            .marks = {K.slash(12, 16, -20, 0, L::warpColor)}};
}

// S places boxes at the hand and the fan tip only, so the rear one is written out by hand, 70
// behind the hip. Both are 120 by 100 and open on frames 8 to 9; keep them in step so that neither
// side is hit first.
MoveArt LaterMoveArt::blast() {
    // The blast goes off on both sides: "k11" sends an opponent in front away forward, "k10"
    // one behind further back.
    return {.poses = {{0, L::crouch()}, {6, L::thrust()}, {12, L::thrust()}, {20, L::stance()}},
            .strikes = {S.fist("k11atm", 8, 9, 120, 100), {.id = "k10atm", .from = 8, .to = 9, .w = 120, .h = 100, .joint = J::Hip, .dx = -70}},
            .marks = {{.kind = Mark::Kind::Blast, .from = 8, .to = 14, .x = 90, .y = -70, .size = 110, .color = L::veilColor}}};
}

MoveArt LaterMoveArt::grab() {
    return {.poses = {{0, L::stance()}, {4, L::thrust()}, {10, L::summon()}, {24, L::stance()}},
            .strikes = {S.fist("kj11atm", 4, 7)},
            .underMarks = {K.trail(6, 16, 70)}};
}

MoveArt LaterMoveArt::drag() {
    return {.poses = {{0, L::summon()}, {13, L::summon()}, {20, L::stance()}}, .underMarks = {K.trail(0, 13, 80)}};
}

// The dash, the box and the shadow share the same span, so the figure can hit for as long as it is
// seen rushing. `from` must be above 0 to stay clear of the opening stance; with 5 and 20, the
// stance returns at 26.
MoveArt LaterMoveArt::rush(int from, int to) {
    return {.poses = {{0, L::stance()}, {from, L::dash()}, {to, L::dash()}, {to + 6, L::stance()}},
            .strikes = {S.fist("bs1atm", from, to, 80, 120)},
            .underMarks = {{.kind = Mark::Kind::Shadow, .from = from, .to = to, .x = -40, .y = -60, .size = 80, .color = L::veilColor}}};
}

MoveArt LaterMoveArt::flurry() {
    MoveArt art{.poses = {{0, L::dash()}, {13, L::fanCut()}, {18, L::backCut()}, {24, L::fanCut()}, {30, L::backCut()},
                          {36, L::fanCut()}, {42, L::tuck()}, {48, L::dash()}, {54, L::thrust()}, {60, L::thrust()},
                          {70, L::stance()}},
                .strikes = {S.tip("bsatm", 14, 16), S.tip("bsatm", 19, 21), S.tip("bsatm", 31, 33), S.tip("bsatm", 37, 39),
                            S.fist("bs2atm", 54, 57, 130, 110)}};
    // These starts repeat those of the four "bsatm" boxes and have to change with them. The front
    // cut posed at 24 has neither box nor slash.
    for (int from : {14, 19, 31, 37}) art.marks.push_back(K.slash(from, from + 3, from * 11.0));
    art.marks.push_back({.kind = Mark::Kind::Blast, .from = 54, .to = 60, .x = 80, .y = -70, .size = 110, .color = 0xFF2040});
    return art;
}

// Has no hit box. The fire aura lasts as long as the held summoning pose, and the second ring
// opens at 33, a frame before the cut.
MoveArt LaterMoveArt::hammerThrow() {
    return {.poses = {{0, L::summon()}, {20, L::summon()}, {23, L::tuck()}, {31, L::rise()}, {34, L::fanCut()}, {38, L::tuck()},
                      {44, L::stance()}},
            .marks = {K.ring(23, 27), K.ring(33, 37, 0, L::veilColor)},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 1, .to = 20, .x = 0, .y = -65, .size = 60, .color = L::fireColor}}};
}

// The one move here that ends tucked instead of in the stance. Its closing hit is listed first and
// the quick cuts are added after it, so the strikes are not in frame order.
MoveArt LaterMoveArt::airFlurry() {
    MoveArt art{.poses = {{0, L::tuck()}, {16, L::tuck()}, {17, L::fanCut()}, {30, L::backCut()}, {40, L::fanCut()},
                          {70, L::spin()}, {75, L::thrust()}, {80, L::tuck()}},
                .strikes = {S.fist("kbs1atm", 75, 78, 120, 110)}};
    // Each start gives a two-frame box and a three-frame slash. Starts two apart, such as 28 and
    // 30, give boxes on 28 to 29 and 30 to 31, back to back; closer starts would make boxes of the
    // same id overlap.
    for (int from : {17, 21, 23, 26, 28, 30, 32, 34, 36, 38, 70}) {
        art.strikes.push_back(S.tip("kbsatm", from, from + 1, 100, 80));
        art.marks.push_back(K.slash(from, from + 2, from * 13.0, 60, L::fireColor));
    }
    art.marks.push_back({.kind = Mark::Kind::Flame, .from = 75, .to = 80, .x = 70, .y = -50, .size = 100, .color = L::fireColor});
    return art;
}

// The second box opens on frame 38, the last of the first, so there is no gap between them. Both
// rows, "cbs" and "cbs000", have a power of 0.
MoveArt LaterMoveArt::pull() {
    return {.poses = {{0, L::summon()}, {22, L::summon()}, {25, L::thrust()}, {41, L::thrust()}, {50, L::stance()}},
            .strikes = {S.fist("cbsatm", 26, 38, 140, 140), S.fist("cbs000atm", 38, 41, 120, 120)},
            .underMarks = {K.trail(25, 42, 160), {.kind = Mark::Kind::Aura, .from = 1, .to = 22, .x = 0, .y = -65, .size = 70, .color = L::veilColor}}};
}

// Each of the two hits opens on the frame its thrust is keyed, 38 and 68, with the spin and the
// rise between them.
MoveArt LaterMoveArt::summon() {
    return {.poses = {{0, L::summon()}, {36, L::summon()}, {38, L::thrust()}, {48, L::spin()}, {66, L::rise()}, {68, L::thrust()},
                      {76, L::stance()}},
            .strikes = {S.fist("cbs1atm", 38, 41, 140, 140), S.fist("cbs2atm", 68, 71, 160, 150)},
            .marks = {{.kind = Mark::Kind::Blast, .from = 68, .to = 76, .x = 80, .y = -70, .size = 150, .color = L::veilColor}},
            .underMarks = {K.trail(1, 48, 170)}};
}

// The opening box at 2 belongs to a row with a power of 0; the damage comes from "sh12" at 52,
// after the hold and its trail have ended at 50.
MoveArt LaterMoveArt::throwOne() {
    return {.poses = {{0, L::stance()}, {2, L::thrust()}, {8, L::summon()}, {50, L::summon()}, {52, L::thrust()}, {60, L::dash()},
                      {72, L::stance()}},
            .strikes = {S.fist("sh1atm", 2, 4), S.fist("sh12atm", 52, 56, 120, 100)},
            .underMarks = {K.trail(8, 50, 100)}};
}

MoveArt LaterMoveArt::throwTwo() {
    return {.poses = {{0, L::stance()}, {10, L::crouch()}, {12, L::thrust()}, {16, L::dash()}, {19, L::stance()}},
            .strikes = {S.fist("sh22atm", 12, 15, 120, 100)},
            .marks = {{.kind = Mark::Kind::Blast, .from = 12, .to = 16, .x = 80, .y = -60, .size = 90, .color = L::fireColor}}};
}

// The two rings overlap on frames 20 to 24, so the warp colour passes into the veil colour without
// a break.
MoveArt LaterMoveArt::intro() {
    return {.poses = {{0, L::tuck()}, {13, L::summon()}, {20, L::rise()}, {40, L::stance()}, {60, L::guard()}, {77, L::stance()}},
            .marks = {K.ring(13, 24), K.ring(20, 30, 110, L::veilColor)},
            .underMarks = {K.trail(0, 20, 120)}};
}

}  // namespace intangibleFighter
