/*
 * Lays out the drawings and strike boxes of the special moves, throws, supers and taunts, with
 * frames counted from each move's own first frame. Some moves list their key poses by hand; others
 * let the shared sketch build a gather, blow or thrust around the strikes passed in, then add
 * marks to the result. Look and sketch are built once and only read, and each method returns its
 * own art, so the methods do not depend on one another's order.
 */
#include "CinematicSpecialArt.h"

#include "CinematicLook.h"
#include "MoveSketch.h"
#include "StrikeSet.h"

namespace cinematicFighter {

using kit::Mark;
using kit::MoveArt;
using kit::MoveSketch;
using kit::Strike;
using L = CinematicLook;

namespace {

// Built on the first call and kept for the program's life, so the reference stays valid. Callers
// that need a variant copy a pose first, as the helpers below do.
const kit::SketchLook& look() {
    static const kit::SketchLook l = CinematicLook::look();
    return l;
}
const MoveSketch& sketch() {
    static const MoveSketch m{look(), L::violet};
    return m;
}

// Kicks on the front foot, grabs on the front hand.
const kit::StrikeSet S{{.hand = {70, 90}, .foot = {70, 60}}};

// Starts from the sword strike and changes only the front leg and the lean, from 22 forward to 10
// back; arms and blade follow any edit of the strike pose.
kit::Pose kicking() {
    kit::Pose p = look().strike;
    p.legFront = {95, 5};
    p.lean = -10;
    return p;
}
kit::Pose taunting() {
    kit::Pose p = look().stance;
    p.armFront = {40, 90};
    p.open = 1;
    p.head = -6;
    p.face = kit::Expression::Win;
    return p;
}

Mark aura(int from, int to, uint32_t color = L::cyan) {
    return {.kind = Mark::Kind::Aura, .from = from, .to = to, .x = 0, .y = -70, .size = 80, .color = color};
}
Mark slash(int from, int to, double angle) {
    return {.kind = Mark::Kind::Slash, .from = from, .to = to, .x = 60, .y = -70, .size = 90, .angle = angle, .color = L::cyan};
}

// A super's opening and kick rush, shared by the ground and the air super: the gathering
// under the zoom, the teleport, two kicks and the run-up to the clones (frames from the
// move's first; the air super runs 216 frames later on the same shape).
MoveArt superOpening(int kick1, int kick2, int strikeAt, const char* strikeId, int length) {
    // The other frames hang on the three beats. For the ground super, 39, 49 and 117 put the
    // wind-ups at 37, 47 and 114 and the last stance at 129 of 131. Both kicks use "bsatm" and so
    // share one attack row; only the closing body strike takes its id from the caller.
    const kit::SketchLook& l = look();
    return {.poses = {{0, l.stance}, {4, l.raise}, {36, l.raise}, {kick1 - 2, l.windup}, {kick1, kicking()}, {kick1 + 4, l.stance},
                      {kick2 - 2, l.windup}, {kick2, l.thrust}, {kick2 + 5, l.air}, {strikeAt - 3, l.windup}, {strikeAt, l.strike},
                      {length - 2, l.stance}},
            .strikes = {S.foot("bsatm", kick1, kick1 + 1), S.foot("bsatm", kick2, kick2 + 1), MoveSketch::body(strikeId, strikeAt, strikeAt + 1, 170, 150)},
            .marks = {slash(kick1, kick1 + 2, -20), slash(kick2, kick2 + 2, 10), slash(strikeAt, strikeAt + 3, 40)},
            .underMarks = {aura(2, 26, L::violet)}};
}

}  // namespace

MoveArt CinematicSpecialArt::groundBlast() { return sketch().gather(22); }

// The guard is keyed at both 6 and 32 so that it holds between them. There is no strike here; the
// stance itself hits nothing.
MoveArt CinematicSpecialArt::counterStance() {
    MoveArt m{.poses = {{0, look().stance}, {6, look().stock.guard()}, {32, look().stock.guard()}, {35, look().stance}}};
    m.underMarks.push_back(aura(8, 33));
    return m;
}

// The widest cut of this set: 120 beyond the blade makes a box reaching from 10 to 210 ahead of
// the hip.
MoveArt CinematicSpecialArt::counterStrike() { return sketch().blow(16, {L::blade("zh2atm", 1, 3, 120, 110)}); }

MoveArt CinematicSpecialArt::counterFollowUp() {
    return sketch().thrust(15, {L::blade("zh21atm", 1, 2), L::blade("zh23atm", 3, 4, 100, 80)});
}

MoveArt CinematicSpecialArt::rush() { return sketch().thrust(35, {MoveSketch::body("zh3atm", 13, 15)}); }

// Three blade cuts lead to a body strike at 36, whose row "zh35" has the strongest push of the
// four, 30 against 3.
MoveArt CinematicSpecialArt::flurry() {
    MoveArt m = sketch().blow(49, {L::blade("zh31atm", 20, 21), L::blade("zh32atm", 22, 23),
                                   L::blade("zh34atm", 33, 34), MoveSketch::body("zh35atm", 36, 37)});
    // The shadow is over by frame 7, well before the first cut at 20.
    m.underMarks.push_back({.kind = Mark::Kind::Shadow, .from = 1, .to = 7, .x = 0, .y = 0, .size = 90, .color = L::ink});
    return m;
}

MoveArt CinematicSpecialArt::airDive() {
    return {.poses = {{0, look().air}, {6, look().windup}, {8, look().thrust}, {16, look().thrust}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 7, .to = 16, .x = -40, .y = -80, .size = 80, .angle = 20, .color = L::violet}}};
}

MoveArt CinematicSpecialArt::airHold() {
    std::vector<Strike> jabs;
    // Five two-frame jabs, eight frames apart, the last on 35 and 36. They share the "zh38" row at
    // power 4, so the weight of the move lies in the "zh24" cut at 43, with power 80.
    for (int f : {3, 11, 19, 27, 35}) jabs.push_back(MoveSketch::hand("zh38atm", f, f + 1));
    jabs.push_back(L::blade("zh24atm", 43, 44, 100, 80));
    MoveArt m = sketch().blow(52, std::move(jabs));
    // The aura ends at 42, one frame before the finishing cut.
    m.underMarks.push_back(aura(1, 42));
    return m;
}

// The fist box on frames 1 to 3 is the grab: its row "sh1" has power 0 and a hurtTime of 1000,
// which covers the lift until the blows at 20 and 32. Move a blow together with its strike pose
// and its mark.
MoveArt CinematicSpecialArt::throwA() {
    const kit::SketchLook& l = look();
    return {.poses = {{0, l.stance}, {2, l.thrust}, {8, l.raise}, {19, l.raise}, {20, l.strike}, {30, l.windup}, {32, l.strike},
                      {42, l.stance}},
            .strikes = {S.fist("sh1atm", 1, 3), MoveSketch::hand("sh12atm", 20, 21), L::blade("sh13atm", 32, 33)},
            .marks = {{.kind = Mark::Kind::Crack, .from = 20, .to = 26, .x = 60, .y = 0, .size = 90, .color = L::violet},
                      slash(32, 34, 60)}};
}

// A single blow at 15 follows the grab, with power 80 where the other throw splits 100 over two.
MoveArt CinematicSpecialArt::throwB() {
    const kit::SketchLook& l = look();
    return {.poses = {{0, l.stance}, {3, l.thrust}, {8, l.raise}, {14, l.windup}, {15, l.strike}, {36, l.stance}},
            .strikes = {S.fist("sh2atm", 3, 5), L::blade("sh21atm", 15, 16)},
            .marks = {slash(15, 17, 70)}};
}

MoveArt CinematicSpecialArt::reflection() {
    // This strike's id is plain "reflect", without the "atm" ending the other strikes here carry.
    // Its box is live from 5 to 10, inside the thrust held from 5 to 12.
    MoveArt m{.poses = {{0, look().stance}, {3, look().windup}, {5, look().thrust}, {12, look().thrust}, {18, look().stance}},
              .strikes = {{.id = "reflect", .from = 5, .to = 10, .w = 90, .h = 130, .dx = 10}}};
    m.marks.push_back({.kind = Mark::Kind::Ring, .from = 5, .to = 11, .x = 60, .y = -70, .size = 110, .color = L::cyan});
    return m;
}

MoveArt CinematicSpecialArt::groundSuper() { return superOpening(39, 49, 117, "bs2atm", 131); }

// One key pose is enough, as no later key replaces it; the wind mark runs to frame 70.
MoveArt CinematicSpecialArt::superCarry() {
    return {.poses = {{0, look().thrust}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 0, .to = 70, .x = -60, .y = -60, .size = 110, .color = L::violet}}};
}

MoveArt CinematicSpecialArt::superFinish() {
    // The box is live from frame 0, so there is no wind-up: the blow lands as the move is entered.
    MoveArt m{.poses = {{0, look().strike}, {10, look().stance}}, .strikes = {MoveSketch::body("bs3atm", 0, 2, 160, 140)}};
    m.marks.push_back({.kind = Mark::Kind::Blast, .from = 0, .to = 8, .x = 70, .y = -70, .size = 140, .color = L::ember});
    return m;
}

// Each beat comes one frame earlier than in the ground super, within the same length of 131. The
// closing "kbs" row has the same values as "bs2".
MoveArt CinematicSpecialArt::airSuper() { return superOpening(38, 48, 116, "kbsatm", 131); }

MoveArt CinematicSpecialArt::airSuperDive() {
    // A copy, so the spin of 40 does not reach the other moves that use the thrust.
    kit::Pose dive = look().thrust;
    dive.spin = 40;
    return {.poses = {{0, dive}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 0, .to = 70, .x = -50, .y = -90, .size = 110, .angle = 30, .color = L::violet}}};
}

MoveArt CinematicSpecialArt::airSuperLanding() {
    return {.poses = {{0, look().stock.crouch()}, {8, look().stance}},
            .marks = {{.kind = Mark::Kind::Crack, .from = 0, .to = 12, .x = 0, .y = 0, .size = 160, .color = L::violet}}};
}

MoveArt CinematicSpecialArt::taunt() {
    return {.poses = {{0, look().stance}, {3, taunting()}, {28, taunting()}, {31, look().stance}}};
}

// The first strike comes at 29, after the aura has ended at 20; the second, at 46, has its own
// wind-up at 44. Both rows have power 100, but "sbs2" pushes 50 against 7, so the second blow is
// the one that sends the opponent away.
MoveArt CinematicSpecialArt::tauntCounter() {
    const kit::SketchLook& l = look();
    return {.poses = {{0, l.stock.guard()}, {3, l.raise}, {27, l.windup}, {29, l.thrust}, {34, l.stance}, {44, l.windup},
                      {46, l.strike}, {60, l.stance}},
            .strikes = {MoveSketch::body("sbsatm", 29, 31, 160, 140), MoveSketch::body("sbs2atm", 46, 48, 170, 150)},
            .marks = {slash(29, 31, 0), {.kind = Mark::Kind::Blast, .from = 46, .to = 52, .x = 80, .y = -70, .size = 130, .color = L::cyan}},
            .underMarks = {aura(1, 20, L::violet)}};
}

}  // namespace cinematicFighter
