/*
 * Runs a goblin's grab as one timeline with two ways through it. If atm1 lands during the run-up,
 * the timeline jumps to "阶段2" at frame 150; otherwise frame 149 skips to "结束" at 187. The carry
 * runs on into that same ending. Poses, marks and hit boxes are keyed by the same frame numbers,
 * so a change of timing has to be made in all three.
 */
#include "GrabCarryRoot.h"

#include "RootMovie.h"

namespace grabCarry {

using kit::Mark;
using kit::Pose;

GrabCarryRoot::GrabCarryRoot()
    : AssistRoot(200, {
          {"atm1", 0, 11, 0, 0, 1000, 0, true},
          {"atm2", 3, 0, 5, 0, 200, 0, true},
          {"atm3", 3, 0, 0, 0, 200, 0, true},
          {"atm4", 3, 7, 20, 0, 0, 1, true},
          {"atm5", 2, 2, 0, 0, 1000, 0, true},
          {"atm6", 3, 3, 8, -2, 2000, 0, true},
          {"atm7", 5, 11, 0, 0, 1000, 0, true},
      }) {
    labels({{150, "阶段2"}, {187, "结束"}});
    at(16, ctrl.effect.bisha(false));
    at(38, ctrl.effect.endBisha());
    at(44, ctrl.effect.shine(0x906038));
    at(51, ctrl.setDirectToTarget());
    // Both checks tie atm1 to the carry's label; without them a catch would play on to frame 149
    // and skip the carry.
    at(61, ctrl.move(15, 0), ctrl.justHit("atm1", "阶段2"), ctrl.setHitTarget("atm1", "阶段2"));
    at(69, ctrl.move(15, 0), ctrl.setDirectToTarget());
    at(77, ctrl.move(5, 0));
    at(86, ctrl.damping(1, 0));
    at(117, ctrl.setDirectToTarget());
    // Reached when no catch has jumped ahead; going straight to 187 keeps the blows of the carry
    // out of a miss.
    at(149, ctrl.gotoAndPlay("结束"));
    at(150, ctrl.damping(1, 0));
    // The carry: every frame puts the rider back on its target, however far it is pushed.
    during(150, 186, ctrl.moveToTarget(0, 0, true));

    Pose crouch{.lean = 25, .head = -10, .armFront = {60, 60}, .armBack = {40, 60}, .legFront = {70, 120}, .legBack = {-10, 120}, .glow = 0.5};
    Pose reach{.lean = 30, .armFront = {95, 0}, .armBack = {80, 10}, .legFront = {60, 50}, .legBack = {-50, 20}, .cloak = 30};
    Pose scurry{.lean = 30, .armFront = {90, 10}, .armBack = {75, 15}, .legFront = {-20, 30}, .legBack = {50, 60}, .cloak = 30};
    // seat, pound and poundB share one lift and the same legs, so the rider stays at one height
    // while its lean, head and arms change.
    Pose seat{.lift = -95, .lean = 10, .armFront = {60, 40}, .armBack = {40, 50}, .legFront = {80, 90}, .legBack = {60, 90}};
    Pose pound{.lift = -95, .lean = 30, .head = 15, .armFront = {20, 60}, .armBack = {150, 40}, .legFront = {80, 90}, .legBack = {60, 90}};
    Pose poundB{.lift = -95, .lean = 30, .head = 15, .armFront = {150, 40}, .armBack = {20, 60}, .legFront = {80, 90}, .legBack = {60, 90}};
    Pose hop{.lift = -40, .lean = -20, .armFront = {160, 20}, .armBack = {150, 20}, .legFront = {40, 90}, .legBack = {-20, 80}};
    kit::PoseTrack track{{2, Pose::stand()}, {16, crouch}, {50, crouch}, {61, reach}};
    // Fourteen strides: the last begins at 141 and reaches out at 144, ahead of the guard pose at
    // 148.
    for (int f = 63; f <= 145; f += 6) track.key(f, scurry).key(f + 3, reach);
    track.key(148, Pose::guard()).key(150, seat);
    // Each round is two poses with the arms swapped. Rounds start at 152, 156 and so on up to 180,
    // whose second blow at 182 still comes before the seat at 184.
    for (int f = 152; f <= 180; f += 4) track.key(f, pound).key(f + 2, poundB);
    track.key(184, seat).key(190, hop).key(196, Pose::crouch()).key(199, Pose::stand());
    art.actor({{.body = {.height = 82, .bulk = 1.05, .head = 1.4, .legs = 0.75, .arms = 1.2},
                .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Slanted, .fangs = true},
                .hair = kit::Build::Hair::Spiky,
                .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Rope, .collar = kit::Costume::Collar::Fur, .barefoot = true},
                .ears = kit::Build::Ears::Pointed, .weapon = kit::Build::Weapon::Claws, .weaponLength = 12},
               {.skin = 0x88A848, .hair = 0x402810, .main = 0x985828, .second = 0x3A2818, .trim = 0xD8C070, .weapon = 0xE8E0C8,
                .eye = 0xC02010, .glow = 0xC0FF60}},
              track);
    art.mark({.kind = Mark::Kind::Aura, .from = 16, .to = 37, .x = 0, .y = -40, .size = 55, .color = 0xC0FF60});
    // One burst opens each of the eight rounds, so this loop has to keep the bounds and the step
    // of the pose loop.
    for (int f = 152; f <= 180; f += 4)
        art.mark({.kind = Mark::Kind::Blast, .from = f, .to = f + 1, .x = 15, .y = -95, .size = 22, .color = 0xE0FF90});
    art.mark({.kind = Mark::Kind::Slash, .from = 180, .to = 183, .x = 10, .y = -80, .size = 45, .angle = 90, .color = 0xC0FF60});
    art.mark({.kind = Mark::Kind::Crack, .from = 185, .to = 192, .x = 30, .y = 0, .size = 70, .color = 0x706040});

    // The catch reaches out on the run-up only: it is also the checker that opens the carry.
    hitBox("atm1", 52, 85, {0, -90, 60, 80});
    // atm2 falls on 152, 160 and 168 and atm3 on 156, 164 and 172, so the two ids take turns and a
    // box opens on every fourth frame.
    for (int f = 152; f <= 168; f += 8) {
        hitBox("atm2", f, f, {-40, -130, 80, 130});
        hitBox("atm3", f + 4, f + 4, {-40, -130, 80, 130});
    }
    hitBox("atm5", 176, 176, {-40, -130, 80, 130});
    hitBox("atm6", 180, 180, {-40, -130, 80, 130});
    hitBox("atm7", 183, 183, {-40, -130, 80, 130});
    // The last box closes on 186, the final frame on which moveToTarget still holds the rider on
    // its target.
    hitBox("atm4", 185, 186, {-40, -130, 100, 130});
}

}  // namespace grabCarry

RT_MOVIE(kit::RootMovie<grabCarry::GrabCarryRoot>)
