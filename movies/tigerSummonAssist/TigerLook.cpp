/*
 * Supplies the figure and key poses that TigerClip places on its timeline. Each move starts from a
 * fresh stock pose set, alters copies of a few poses and returns them keyed by offset from the
 * move's first frame. Those offsets must agree with the absolute script frames in TigerClip. The
 * claw colour is shared by the figure and the slash marks.
 */
#include "TigerLook.h"

namespace tigerSummon {

using kit::Expression;
using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using J = kit::Figure::Joint;

kit::Build TigerLook::build() {
    return {.body = {.height = 104, .bulk = 1.5, .head = 1.15, .legs = 1.0, .shoulders = 1.35, .arms = 1.15, .fours = true},
            .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick, .muzzle = true, .fangs = true},
            .hair = kit::Build::Hair::None,
            .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::None,
                        .barefoot = true, .stripes = true},
            .ears = kit::Build::Ears::Round,
            .tail = kit::Build::Tail::Cat,
            .weapon = kit::Build::Weapon::Claws};
}

kit::Figure TigerLook::figure() {
    return {build(),
            {.skin = 0xE8862A, .hair = 0x1E140C, .main = 0xE8862A, .second = 0xE07A22, .trim = 0xF8F0E0, .weapon = clawColor,
             .eye = 0x40C040, .outline = 0x1A100A, .glow = 0xFFB040}};
}

kit::PoseSet TigerLook::stock() { return kit::PoseSet(build()); }

// The first and last keys are the same pose, so the breath ends where it began.
MoveArt TigerLook::stand() {
    const auto s = stock();
    Pose breathe = s.stand();
    breathe.lift = -2;
    breathe.head -= 4;
    return {.poses = {{0, s.stand()}, {5, breathe}, {10, s.stand()}}};
}

MoveArt TigerLook::walk() {
    // The stock cycle twice over the label's 18 frames.
    const kit::Motion cycle = stock().motion("走");
    const size_t n = cycle.keys.size();
    MoveArt art;
    // Multiplying before dividing spreads the keys evenly in whole frames. With four keys the
    // eight steps fall on 0, 2, 4, 6, 8, 10, 12 and 14, and the first key closes the cycle at 17.
    // The cycle must hold at least one key, as front() is read below.
    for (size_t i = 0; i < 2 * n; ++i) art.poses.emplace_back(static_cast<int>(i * 17 / (2 * n)), cycle.keys[i % n]);
    art.poses.emplace_back(17, cycle.keys.front());
    return art;
}

MoveArt TigerLook::held(const Pose& pose) { return {.poses = {{0, pose}}}; }

// The rake is a copy of the reared pose, so it keeps the fierce face and raised foreleg. The
// strike at offsets 6 to 10 covers the swing between the two and the start of the hold, clip
// frames 42 to 46.
MoveArt TigerLook::swipe() {
    const auto s = stock();
    Pose rear = s.stand();
    rear.lean = 20;
    rear.head = -20;
    rear.armFront = {150, 40};
    rear.legFront = {10, 60};
    rear.face = Expression::Fierce;
    Pose rake = rear;
    rake.lean = 60;
    rake.armFront = {70, 0};
    return {.poses = {{0, s.stand()}, {5, rear}, {8, rake}, {12, rake}, {20, s.crouch()}, {26, s.stand()}},
            .strikes = {{.id = "k1atm", .from = 6, .to = 10, .w = 70, .h = 60}},
            .marks = {{.kind = Mark::Kind::Slash, .from = 6, .to = 11, .x = 60, .y = -50, .size = 70, .angle = 60, .color = clawColor}}};
}

// The keys span 50 frames, clip frames 74 to 123. The roar starts at offset 30, frame 104, which
// is where TigerClip enters 胜利.
MoveArt TigerLook::getUp() {
    const auto s = stock();
    Pose shake = s.stand();
    shake.head = 25;
    shake.lean = 10;
    Pose roar = s.stand();
    roar.head = -35;
    roar.lean = -10;
    roar.face = Expression::Fierce;
    return {.poses = {{0, s.lying()}, {6, s.crouch()}, {12, s.stand()}, {16, shake}, {20, s.stand()}, {24, shake},
                      {30, roar}, {40, roar}, {49, s.stand()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 30, .to = 40, .x = 40, .y = -50, .size = 90, .color = 0xFFB040}}};
}

// The pounce, its strike and the wind all run from offset 9 to 21, clip frames 133 to 145, the
// span in which TigerClip lets the tiger cross its opponent. Change them together.
MoveArt TigerLook::rush() {
    const auto s = stock();
    Pose gather = s.crouch();
    gather.face = Expression::Fierce;
    Pose pounce = s.dash();
    pounce.face = Expression::Fierce;
    pounce.armFront = {100, 0};
    return {.poses = {{0, s.stand()}, {6, gather}, {9, pounce}, {21, pounce}, {26, s.crouch()}, {31, s.stand()}},
            .strikes = {{.id = "zh1atm", .from = 9, .to = 21, .w = 90, .h = 70, .joint = J::HandFront, .dx = 10}},
            .marks = {{.kind = Mark::Kind::Wind, .from = 9, .to = 21, .x = -40, .y = -40, .size = 90, .color = 0xFFB040},
                      {.kind = Mark::Kind::Slash, .from = 12, .to = 20, .x = 70, .y = -40, .size = 90, .angle = 20, .color = clawColor}}};
}

// The leap is held to offset 17, clip frame 182, where TigerClip takes the tiger out of the fight;
// the smoke covers it there.
MoveArt TigerLook::leave() {
    const auto s = stock();
    Pose turn = s.stand();
    turn.spin = 40;
    Pose leap = s.dash();
    leap.lift = -30;
    return {.poses = {{0, s.stand()}, {4, turn}, {8, leap}, {17, leap}},
            .marks = {{.kind = Mark::Kind::Smoke, .from = 6, .to = 18, .x = 0, .y = -50, .size = 110, .color = 0xD8C8B0}}};
}

}  // namespace tigerSummon
