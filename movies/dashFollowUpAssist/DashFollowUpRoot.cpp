/*
 * Builds the duelist's whole act as one 175-frame timeline: a table of five attacks, script steps,
 * body poses, drawn marks and hit boxes. They are tied together only by frame numbers and attack
 * ids, so shifting a strike means shifting its step, pose, mark and box together. Play runs from
 * the first frame to the check at 50 and then takes one of two branches, `atm` (65 to 91) or
 * `attack2` (92 to 170), each with its own `finish`.
 */
#include "DashFollowUpRoot.h"

#include "RootMovie.h"

namespace dashFollowUp {

using kit::Mark;
using kit::Pose;

DashFollowUpRoot::DashFollowUpRoot()
    : AssistRoot(175, {
          {"atm1", 20, 5, 0, 20, 0, 1, false},
          {"atm3", 20, 3, 5, -10, 1000, 0, false},
          {"atm5", 5, 4, 0, 20, 300, 0, false},
          {"atm2", 20, 3, 5, 0, 1000, 0, false},
          {"atm4", 20, 6, -4, 0, 1000, 0, true},
      }) {
    // Both names are jump targets: frame 60 goes to `atm`, and the check at frame 50 goes to
    // `attack2`.
    labels({{65, "atm"}, {92, "attack2"}});
    at(3, ctrl.effect.bisha(false));
    at(25, ctrl.effect.endBisha());
    at(31, ctrl.moveToTarget(-100, 0, false), ctrl.move(15, 0), ctrl.damping(0.5, 0), ctrl.effect.shadow(200, 200, 0));
    at(35, ctrl.effect.shine(), ctrl.effect.shine(0x1050C0));
    at(40, ctrl.effect.endShadow());
    // The one decision: only a hurt from the second cut by now leads to the follow-up.
    at(50, ctrl.justHit("atm2", "attack2", false));
    // Reached only when the check at 50 did not jump away. It skips the last frames before 65 and
    // enters the branch for a second cut that did not hurt.
    at(60, ctrl.gotoAndPlay("atm"));
    at(70, ctrl.moveToTarget(10, 0, false));
    at(85, ctrl.endAct());
    // Ends the first branch one frame before `attack2` begins at 92; without it the play would run
    // on into the follow-up.
    at(91, ctrl.finish(false));
    at(92, ctrl.effect.shine(), ctrl.effect.shine(0x1050C0));
    at(99, ctrl.moveToTarget(40, 0, true));
    // The dive starts 200 above the target and heads down, since negative y is up. Ten steps of 20
    // would cover the 200, and the spark below starts ten frames on, at 144.
    at(134, ctrl.moveToTarget(-20, -200, false), ctrl.move(0, 20), ctrl.effect.shadow(200, 200, 0));
    at(139, ctrl.effect.endShadow());
    at(164, ctrl.endAct());
    at(170, ctrl.finish(false));

    Pose draw{.lean = 10, .armFront = {30, 90}, .armBack = {20, 90}, .legFront = {30, 30}, .legBack = {-25, 20}, .weapon = 150, .glow = 1};
    Pose dash{.lean = 40, .armFront = {-30, 20}, .armBack = {-50, 30}, .legFront = {75, 60}, .legBack = {-60, 15}, .weapon = 180, .cloak = 55};
    Pose cutUp{.lean = 10, .armFront = {150, 10}, .armBack = {-40, 60}, .legFront = {45, 35}, .legBack = {-35, 10}, .weapon = 0, .cloak = 20};
    Pose cutAcross{.lean = 30, .armFront = {90, 0}, .armBack = {-60, 50}, .legFront = {60, 40}, .legBack = {-50, 10}, .weapon = 0, .cloak = 30};
    Pose sheath{.lean = 0, .armFront = {30, 100}, .armBack = {20, 90}, .legFront = {15, 10}, .legBack = {-15, 10}, .weapon = 150};
    Pose leap{.lift = -30, .lean = -15, .armFront = {170, 20}, .armBack = {140, 30}, .legFront = {50, 100}, .legBack = {-20, 70}, .weapon = 0};
    Pose dive{.lift = -10, .lean = 60, .head = 20, .armFront = {30, 0}, .armBack = {-20, 30}, .legFront = {-20, 50}, .legBack = {-40, 40}, .weapon = 0, .cloak = 60};
    // The last list pairs frames with poses. A pose given at two frames, such as `draw` at 3 and
    // 25, is held between them.
    art.actor({{.body = {.height = 124, .bulk = 0.8, .legs = 1.1, .shoulders = 0.95}, .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Slanted},
                .hair = kit::Build::Hair::Spiky, .headgear = kit::Build::Headgear::Crown,
                .costume = {.sleeves = kit::Costume::Sleeves::Full, .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .cape = 0.62, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Blade, .weaponLength = 55},
               {.skin = 0xF0D0B0, .hair = 0xF0E050, .main = 0x1850B8, .second = 0x101830, .trim = 0xF8E060, .weapon = 0xE8F0FF,
                .eye = 0x2060C0, .glow = 0xF8F060, .leather = 0xE8E8F0}},
              {{2, Pose::stand()}, {3, draw}, {25, draw}, {31, dash}, {35, cutUp}, {38, dash}, {42, cutAcross}, {48, Pose::guard()},
               {64, Pose::guard()}, {70, dash}, {72, cutAcross}, {80, sheath}, {90, Pose::stand()}, {92, draw}, {99, cutUp},
               {103, cutAcross}, {110, Pose::guard()}, {130, leap}, {134, dive}, {146, dive}, {150, Pose::crouch()},
               {164, sheath}, {174, Pose::stand()}});
    art.mark({.kind = Mark::Kind::Bolt, .from = 3, .to = 25, .x = 0, .y = -130, .size = 30, .color = 0xF8F060, .toX = 0, .toY = -60});
    art.mark({.kind = Mark::Kind::Slash, .from = 35, .to = 38, .x = 45, .y = -70, .size = 50, .angle = -60, .color = 0xF8F060});
    art.mark({.kind = Mark::Kind::Slash, .from = 42, .to = 45, .x = 50, .y = -60, .size = 55, .angle = 10, .color = 0x80B0FF});
    art.mark({.kind = Mark::Kind::Slash, .from = 71, .to = 75, .x = 40, .y = -60, .size = 60, .angle = 180, .color = 0x80B0FF});
    art.mark({.kind = Mark::Kind::Slash, .from = 100, .to = 104, .x = 45, .y = -70, .size = 55, .angle = -60, .color = 0xF8F060});
    art.mark({.kind = Mark::Kind::Bolt, .from = 134, .to = 146, .x = 0, .y = -160, .size = 25, .color = 0xF8F060, .toX = 0, .toY = 0});
    art.mark({.kind = Mark::Kind::Spark, .from = 144, .to = 152, .x = 0, .y = -20, .size = 90, .color = 0x80B0FF});

    // Each id must match a row of the attack table above. The strikes do not follow the numbers:
    // `atm3` and `atm2` are the two opening cuts, over before the check at 50, `atm5` belongs to
    // the `atm` branch, and `atm4` and `atm1` to the follow-up. Boxes are x, y, width and height,
    // so this one spans y -120 to -10.
    hitBox("atm3", 35, 37, {10, -120, 90, 110});
    hitBox("atm2", 42, 44, {10, -100, 100, 80});
    hitBox("atm5", 71, 74, {-60, -100, 120, 90});
    hitBox("atm4", 100, 103, {10, -120, 90, 120});
    hitBox("atm1", 136, 146, {-40, -60, 90, 70});
}

}  // namespace dashFollowUp

RT_MOVIE(kit::RootMovie<dashFollowUp::DashFollowUpRoot>)
