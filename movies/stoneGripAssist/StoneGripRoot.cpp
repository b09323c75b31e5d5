/*
 * Plays a 64-frame assist in which a giant braces, punches the ground and heaves, while two rock
 * pillars strike one after the other. Effects, poses, marks and hit boxes are separate lists that
 * meet only through their frame numbers, so moving a beat means changing it in each.
 */
#include "StoneGripRoot.h"

#include "RootMovie.h"

namespace stoneGrip {

using kit::Mark;
using kit::Pose;

// The two rows differ only in the sign of the sideways push, 0.5 and then -0.5, so the second
// pillar pushes against the first.
StoneGripRoot::StoneGripRoot()
    : AssistRoot(64, {
          {"atm1", 14, 10, 0.5, 0, 2000, 0, false},
          {"atm2", 14, 10, -0.5, 0, 2000, 0, false},
      }) {
    at(16, ctrl.effect.bisha(false));
    at(38, ctrl.effect.endBisha());
    at(44, ctrl.effect.shine(0x906038));

    Pose brace{.lean = 15, .armFront = {40, 60}, .armBack = {30, 70}, .legFront = {45, 50}, .legBack = {-35, 20}, .glow = 0.9};
    Pose punchDown{.lean = 45, .head = 10, .armFront = {20, 0}, .armBack = {10, 10}, .legFront = {70, 90}, .legBack = {-30, 20}};
    Pose heave{.lean = -12, .head = -10, .armFront = {150, 20}, .armBack = {140, 30}, .legFront = {30, 20}, .legBack = {-30, 20}};
    art.actor({{.body = kit::Body::giant(), .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick},
                .hair = kit::Build::Hair::None,
                .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Rope, .barefoot = true},
                .horns = kit::Build::Horns::Short},
               {.skin = 0x9A9088, .hair = 0x504840, .main = 0x6A6258, .second = 0x403A34, .trim = 0x70C0A0, .eye = 0x60FFD0,
                .glow = 0x90E0C0, .metal = 0x7A8078}},
              {{2, Pose::stand()}, {14, brace}, {38, brace}, {44, punchDown}, {48, punchDown}, {52, heave}, {58, heave}, {62, Pose::stand()}});
    art.mark({.kind = Mark::Kind::Crack, .from = 44, .to = 52, .x = 60, .y = 0, .size = 70, .color = 0x8A8070});
    art.mark({.kind = Mark::Kind::Rock, .from = 44, .to = 52, .x = 140, .y = 0, .size = 90, .color = 0x8A8070});
    art.mark({.kind = Mark::Kind::Rock, .from = 52, .to = 60, .x = 200, .y = 0, .size = 110, .color = 0x7A7064});

    // Each box opens one frame after its rock appears, on 45 and 53, and is centred on it: 100 +
    // 80 / 2 = 140 and 150 + 100 / 2 = 200.
    hitBox("atm1", 45, 48, {100, -90, 80, 90});
    hitBox("atm2", 53, 56, {150, -110, 100, 110});
}

}  // namespace stoneGrip

RT_MOVIE(kit::RootMovie<stoneGrip::StoneGripRoot>)
