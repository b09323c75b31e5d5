/*
 * Runs a catch test followed by one direct HP loss. Frame 2 arms the test; a touch jumps to frame
 * 4, which sets contact, while frame 3 sends a miss past it to frame 5. Both paths then play
 * through frames 6 and 7, so contact alone decides whether HP is written.
 */
#include "ExecutionRoot.h"

#include "FighterNumbers.h"
#include "GameSprites.h"
#include "RootMovie.h"

namespace execution {

using kit::Mark;
using kit::Pose;

ExecutionRoot::ExecutionRoot()
    : AssistRoot(27, {
          {"atm1", 0, 6, 20, 0, 0, 1, false},
      }) {
    labels({{4, "success"}, {5, "failure"}});
    at(2, [this] { contact = false; }, ctrl.setHitTarget("atm0", "success"));
    // Without this jump a miss would play into frame 4 and count as a catch.
    at(3, ctrl.gotoAndPlay("failure"));
    at(4, [this] { contact = true; });
    at(6, [this] {
        auto target = kit::sprites::require(ctrl.ownerFighter.targetSprite);
        // The amount is fixed one frame before the axe falls and loses its fraction: with 495 of
        // 1000 HP left, 0.14 * 505 = 70.7 becomes 70. A target at full HP gives 0.
        cut = static_cast<int>(0.14 * (kit::sprites::hpMax(target) - kit::sprites::hp(target)));
    });
    at(7, ctrl.effect.shine(0xFF9900), [this] {
        if (!contact) return;
        auto target = kit::sprites::require(ctrl.ownerFighter.targetSprite);
        // The guard is checked as the axe falls, not when the amount was fixed. Dividing by 10.0
        // keeps the fraction, so a cut of 84 becomes 8.4 and not 8.
        const bool guarding = ctrl.ownerFighter.ref().call("getTargetState").toInt() == kit::state::guarding;
        kit::sprites::setHp(target, kit::sprites::hp(target) - (guarding ? cut / 10.0 : cut));
    });
    at(25, ctrl.finish());

    Pose reach{.lean = 35, .armFront = {95, 0}, .armBack = {-30, 40}, .legFront = {60, 50}, .legBack = {-45, 10}, .weapon = -60, .open = 1};
    Pose raise{.lean = -10, .head = -10, .armFront = {175, 20}, .armBack = {165, 30}, .legFront = {35, 20}, .legBack = {-35, 20}, .weapon = 20, .face = kit::Expression::Fierce};
    Pose chop{.lean = 45, .head = 10, .armFront = {70, 0}, .armBack = {65, 10}, .legFront = {70, 70}, .legBack = {-40, 15}, .weapon = 0, .cloak = 30};
    art.actor({{.body = kit::Body::giant(),
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None, .cover = kit::Face::Cover::Mask},
                .hair = kit::Build::Hair::None,
                .headgear = kit::Build::Headgear::Hood,
                .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Band, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Axe, .weaponLength = 90},
               {.skin = 0xA07860, .hair = 0x101010, .main = 0x1A1A1E, .second = 0x3A2A24, .trim = 0x8A1010, .weapon = 0xB8B8C0,
                .eye = 0xFF3020, .glow = 0xFF9900, .leather = 0x3A2418}},
              {{2, reach}, {4, reach}, {5, raise}, {6, raise}, {7, chop}, {14, chop}, {24, Pose::stand()}});
    art.mark({.kind = Mark::Kind::Slash, .from = 7, .to = 11, .x = 90, .y = -80, .size = 110, .angle = 80, .color = 0xFF9900});
    art.underMark({.kind = Mark::Kind::Crack, .from = 7, .to = 16, .x = 110, .y = 0, .size = 90, .color = 0x4A2A1A});

    // The reach, only while the test runs, and the fall of the axe.
    hitBox("atm0", 2, 3, {0, -170, 220, 170});
    // This box doesn't depend on contact, so it stands after a miss too.
    hitBox("atm1", 7, 9, {20, -180, 180, 180});
}

}  // namespace execution

RT_MOVIE(kit::RootMovie<execution::ExecutionRoot>)
