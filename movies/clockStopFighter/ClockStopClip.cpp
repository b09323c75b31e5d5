#include "ClockStopClip.h"

#include "ClockStopEffects.h"
#include "ClockStopLook.h"
#include "FightSteps.h"
#include "GameSprites.h"
#include "HitFreezes.h"
#include "StoppedClockClip.h"
#include "rt/Sprite.h"

namespace clockStopFighter {

using kit::Slot;
using kit::when;
using C = ClockStopEffects;
using L = ClockStopLook;
using S = kit::MoveSketch;

const kit::MoveSketch ClockStopClip::M{L::look(), L::brassColor};

namespace {

const kit::Child st = kit::child<StoppedClockClip>("st");

}  // namespace

kit::Step ClockStopClip::launch(const kit::Child& child) const { return machine.addAttacker(child, {.gravity = false}); }

kit::Step ClockStopClip::counterAt(bool follow) const {
    const kit::Axis at{.moveToTarget = true, .followTarget = follow};
    return machine.addAttacker(C::counter, {.x = at, .y = at, .gravity = false});
}

kit::Step ClockStopClip::armour() const { return kit::seq(machine.setSteelBody(true, false), effect.endGlow()); }

bool ClockStopClip::targetsTargetHurt() const {
    return kit::sprites::holdsHurt(kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget")));
}

kit::Step ClockStopClip::standingSetUp() {
    return kit::seq(kit::hitFreezes({{7, 30}}), armour(), beida2.start(), fighter.addHp(1));
}

ClockStopClip::ClockStopClip()
    : CharacterClip(totalFrames, L::look().figure), beida2(*this, [this] {
          if (fighter.targetStateBetween(12, 13)() || targetsTargetHurt()) kit::fight::resume()();
      }) {
    rangeBoxes({{"kanmian", {0, -130, 140, 130}}, {"jizhaomian", {0, -130, 210, 130}}, {"zhaomian", {0, -150, 280, 150}},
                {"bsmian", {0, -150, 320, 150}}, {"cbsmian", {-40, -170, 200, 170}}});
    basicMoves();
    skills();
    supers();
}

void ClockStopClip::basicMoves() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, standingSetUp());
    move("防御", 2, M.guard());
    // The walk: its cycle also sends the knock-down counter at the opponent and strikes it
    // with "fj13" directly.
    move("走", 41, M.walk())
        .at({41, 46}, effect.walk())
        .at(73, counterAt(false), fighter.strikeTarget("fj13"))
        .at(82, machine.loop("走"));
    move("瞬步", 83, M.dash())
        .at(86, machine.dash(24), effect.shake(3, 3))
        .at(87, machine.dashStop())
        .at(96, machine.idle());
    move("起跳", 97, M.crouch());
    move("跳", 109, M.air())
        .at(109, effect.jump());
    move("跳中", 113, M.air());
    move("落", 118, M.air());
    move("落地", 124, M.crouch())
        .at(124, effect.touchFloor())
        .at(127, machine.idle());
    move("被打", 128, M.hurt())
        .at(142, machine.idle());
    move("击飞", 143, M.air());
    // Falling, it sends the knock-down counter onto the opponent.
    move("击飞_落", 158, M.air())
        .at(163, counterAt(true));
    move("击飞_弹", 185, M.lying())
        .at(187, effect.hitFloor(0));
    move("击飞_倒", 190, M.lying());
    move("击飞_起", 194, M.getUp())
        .at(200, machine.idle());
    move("起身", 201, M.getUp())
        .at(216, fighter.moveOnce(0, -40))
        .at(222, machine.idle());
    move("开场", 223, M.intro())
        .at(238, effect.shake(7, 6))
        .at(288, machine.idle());
    move("胜利", 289, M.win())
        .at(369, machine.stop());
    move("失败", 370, M.lose())
        .at(406, machine.idle());
    // Out of the guard, the knock-down counter onto the opponent.
    move("防御恢复", 407, M.guard())
        .at(407, counterAt(true))
        .at(408, machine.idle());
}

void ClockStopClip::skills() {
    // Frames | Script (one line a row of the table)
    // The air dive: up, then straight down; its landing plays "跳招12".
    move("跳招", 409, M.leap(22)).enters("跳招12", 424)
        .at(411, machine.isApplyG(false), machine.move(0, -10))
        .at(413, machine.isApplyG(false), machine.move(0, -5))
        .at(417, machine.move(0, 60), machine.setTouchFloor("跳招12", true))
        .at(424, effect.shake(7, 6), launch(C::smallBlast))
        .at(430, machine.idle());
    move("砍1", 431, M.blow(36, {S::hand("k1", 5, 8, 120, 100), S::body("k13", 14, 16, 160, 140)}))
        .at(442, armour())
        .at(445, fighter.strikeTarget("k13"))
        .at(448, launch(C::smallBlast), launch(C::shockFlash), effect.shake(7, 6), launch(C::shock))
        .at(466, machine.idle());
    move("砍技1", 467, M.thrust(64, {S::hand("k12", 48, 51, 130, 100), S::body("kj12", 50, 53, 190, 140)}))
        .at(497, machine.endAct())
        .at(506, armour())
        .at(507, machine.addQi(10))
        .at(515, machine.move(80, 0), effect.shake(7, 6), launch(C::shock), launch(C::shockFlash))
        .at(517, launch(C::smallBlast), machine.stopMove())
        .at(518, machine.move(10, 0))
        .at(521, machine.stopMove())
        .at(530, machine.idle());
    move("摔1", 531, M.blow(44, {S::hand("xi", 6, 8, 100, 100), S::hand("kj21", 14, 16, 120, 100), S::body("kj22", 22, 25, 160, 130)}))
        .at(534, armour())
        .at(574, machine.idle());
    move("砍技2", 575, M.thrust(32))
        .at(582, armour())
        .at(585, effect.shake(7, 6), launch(C::shockFlash))
        .at(586, launch(C::cleave))
        .at(606, machine.idle());
    // The blast and the ground fire at the opponent's x.
    move("招1", 607, M.gather(51))
        .at(627, effect.endShake())
        .at(640, machine.addQi(5), armour())
        .at(643, effect.shake(4, 4))
        .at(645, machine.addAttacker(C::blast, {.x = kit::Axis{.moveToTarget = true}, .y = kit::Axis{}, .gravity = false}),
            machine.addAttacker(C::groundFire, {.x = kit::Axis{.moveToTarget = true}, .y = kit::Axis{}, .gravity = false}))
        .at(657, machine.idle());
    // The charge: 40 qi and 30 HP in three pulses; its last frames open "招22" on zhao2.
    move("招2", 658, M.gather(43, {S::hand("z22", 4, 6, 100, 100), S::body("z23", 30, 33, 170, 140)}))
        .at(667, armour())
        .at(668, machine.addQi(10))
        .at({671, 679, 687}, machine.addQi(10), fighter.addHp(10), effect.shake(2, 2))
        .at(693, machine.opens(Slot::zhao2, "招22"))
        .at(700, machine.idle());
    move("招22", 701, M.gather(21))
        .at(720, launch(st))
        .at(721, machine.idle());
    move("招3", 722, M.blow(46, {S::hand("s1", 6, 8, 100, 100), S::body("s2", 14, 17, 150, 130)}))
        .at(749, machine.endAct())
        .at(755, machine.addQi(10))
        .at(767, machine.idle());
    move("摔2", 768, M.thrust(73, {S::body("s3", 43, 46, 180, 140)}))
        .at(801, machine.addQi(20))
        .at(811, launch(C::shockFlash), effect.shake(6, 5))
        .at({815, 820}, effect.shake(6, 5))
        .at(840, machine.idle());
}

void ClockStopClip::supers() {
    // Frames | Script (one line a row of the table)
    // The super: the opponent forced into its hurt, struck with "sb1" and time stopped.
    // Its box strikes, and frame 898 deals "sb1" again directly.
    repeats("sb1", 2);
    move("必杀", 841, M.gather(117, {S::body("sb1", 57, 60, 180, 150)}))
        .at(862, effect.bisha(false), armour())
        .at(897, effect.shake(8, 7), effect.endBisha())
        .at(898, rival.machine.gotoAndPlay("被打"), fighter.strikeTarget("sb1"), launch(st))
        .at(953, effect.endBisha(), machine.addQi(-100))
        .at(957, machine.idle());
    // The up-super: two waves and the last one, each with the ground fire; each wave strikes.
    repeats("sbs12", 2);
    move("上必杀", 958, M.thrust(68))
        .at(958, armour())
        .at(960, effect.bisha(false))
        .at(982, effect.endBisha())
        .at({986, 1002}, launch(C::wave), effect.shake(6, 5), launch(C::groundFire))
        .at(1016, launch(C::lastWave), effect.shake(6, 5), launch(C::groundFire))
        .at(1025, machine.idle());
    move("跳砍", 1026, M.leap(42, {S::body("tk", 6, 9, 150, 150)}))
        .at(1067, machine.idle());
    // The grab ultimate: played on only when its catch caught.
    move("超必杀", 1068, M.blow(15, {S::hand("cbs11", 4, 7, 120, 110)}))
        .at(1077, when(fighter.justHit("cbs11", false), machine.gotoAndPlay("超必杀12")))
        .at(1082, machine.idle());
    hitBox("cbs1", 1239, 1294, {0, -140, 150, 140});
    // The carry point `m` holds the opponent from 1295; it strikes with "m" only once the
    // finisher "cbs13" has been dealt, so that its hit's gap does not swallow the finisher.
    place(1295, 1299, "m", [] { return rt::make<rt::Sprite>(); }).at(70, -60);
    hitBox("m", 1300, 1356, {40, -120, 60, 60});
    move("超必杀12", 1083, M.leap(274, {S::body("cbs123", 212, 214, 180, 150), S::body("cbs13", 216, 219, 200, 160)}))
        .enters("落下", 1295)
        .enters("下", 1304)
        .at(1109, effect.bisha(true))
        .at(1135, effect.shake(7, 6))
        .at(1185, effect.endBisha())
        .at(1188, machine.move(0, -5), machine.isApplyG(false))
        .at(1203, machine.stopMove())
        .at(1239, machine.move(30, 15), machine.isApplyG(false), effect.shake(7, 6), machine.setHitTarget("cbs1", "落下"),
            machine.setTouchFloor("落下", true))
        .at(1283, machine.stopMove())
        .at(1295, machine.move(15, 10), machine.isApplyG(false), launch(C::smallBlast), machine.stopMove(),
            fighter.strikeTarget("cbs123"), machine.moveTarget({.followmc = "m"}))
        .at(1299, fighter.strikeTarget("cbs13"))
        .at(1303, machine.stopMove(), machine.setTouchFloor("下", true), machine.isApplyG(true))
        .at(1356, machine.idle());
}

}  // namespace clockStopFighter
