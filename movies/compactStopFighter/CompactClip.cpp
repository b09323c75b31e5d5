/*
 * Lays out the fighter's whole timeline in its constructor: each row gives a move its label, first
 * frame and art, then steps that run when the playhead reaches their frames. Frames are absolute
 * here, so lengthening a move means shifting all later rows, the placed child and the clip's
 * total. Attacks share one course: gain energy, open the slots that may interrupt them, close the
 * act and return to idle. Moves that wait for the floor loop on a middle label until the landing
 * sends them on.
 */
#include "CompactClip.h"

#include <vector>

#include "BulletClip.h"
#include "Child.h"
#include "CompactLook.h"
#include "CompactMoves.h"
#include "DiveBlast.h"
#include "StopCall.h"
#include "rt/Sprite.h"

namespace compactStopFighter {

using kit::Mark;
using kit::Slot;
using M = CompactMoves;

namespace {

const kit::Child stopcall = kit::child<StopCall>("stopcall");
const kit::Child blast = kit::child<DiveBlast>("U");
// The bullet's box is 36 square and starts at -18, so it is centred on the same point as its
// 36-wide wind mark. The last mark carries no frames of its own because it belongs to the impact,
// not to the flight.
const kit::Child air = kit::child<kit::BulletClip>(
    "air", 4,
    std::vector<Mark>{{.kind = Mark::Kind::Wind, .from = 1, .to = 4, .x = 0, .y = 0, .size = 36, .color = CompactLook::stillBlue}},
    rt::Rectangle{-18, -18, 36, 36},
    Mark{.kind = Mark::Kind::Blast, .x = 0, .y = 0, .size = 44, .color = CompactLook::brass});

}  // namespace

// The total of 1312 is also the frame on which the last move stops. The watch is built from the
// base's fighter, which works because bases are initialised before members. A call of "hitsUp" by
// name without an argument counts as false and turns the watch off.
CompactClip::CompactClip() : CharacterClip(1312, CompactLook::figure()), hitsUpWatch_(*this, fighter.hitsUpHandler()) {
    method("hitsUp", [this](std::optional<bool> on) { hitsUpWatch_.on(on.value_or(false)); });
    rangeBoxes({{"kanmian", {0, -110, 100, 110}}, {"jizhaomian", {0, -120, 180, 120}}, {"zhaomian", {0, -110, 200, 110}},
                {"bsmian", {0, -130, 240, 130}}, {"cbsmian", {-60, -160, 320, 160}}});
    // The carry point of the second super.
    place(779, 867, "XU", [] { return std::make_shared<rt::Sprite>(); }).at(110, -60);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand());
    // The loop sits on 27, the last frame before the guard begins at 28, so the walk never plays
    // into it.
    move("走", 18, M::walk())
        .at({18, 24}, effect.walk())
        .at(27, machine.loop("走"));
    move("防御", 28, M::guard());
    move("防御恢复", 32, M::guard());
    move("起跳", 36, M::crouch());
    move("跳", 38, M::air());
    move("跳中", 40, M::air());
    move("落", 42, M::air());
    move("瞬步", 44, M::blink())
        .at(44, fighter.moveOnce(300, 0))
        .at(56, machine.idle());
    move("落地", 57, M::landing())
        .at(80, machine.idle());
    move("跳砍", 81, M::airRush())
        .at(87, machine.isApplyG(false), machine.setAirMove(false), machine.movePercent(3, 0))
        .at(94, machine.damping(1, 0))
        .at(98, machine.idle());
    // The fall has three parts: the start, a loop from 115 to 122, and the landing at 123. The
    // floor handler is set at 103 already, so a low dive can land before the loop; the steps on
    // 115 run again on each pass. The shadow started there is ended on the landing frame, where
    // the blast is launched.
    move("跳招", 99, M::dive()).enters("跳招2", 115).enters("跳招3", 123)
        .at(103, machine.addQi(5), machine.setTouchFloor("跳招3", true), machine.isApplyG(false), machine.movePercent(0, 6),
            machine.setAirMove(false))
        .at(115, machine.setTouchFloor("跳招3", true), machine.movePercent(0, 3), effect.shadow(0, 0, 0))
        .at(122, machine.loop("跳招2"))
        .at(123, effect.endShadow(), machine.addAttacker(blast, {.gravity = false}))
        .at(134, machine.idle());
    // Follow-ups open at 149 and the move falls back to idle at 160, so the player has those
    // frames to chain. This is the one move that opens the attack slot, and it leads to "砍2".
    move("砍1", 135, M::jab())
        .at(142, machine.movePercent(3, 0), machine.damping(0.8, 0))
        .at(149, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1),
            machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP))
        .at(160, machine.idle());
    // He drifts forward at 1 from the first frame, then turns to -3 at 208, once the act is
    // closed, and is damped to rest. "冲砍" also ends by jumping into this move, so changes here
    // affect both.
    move("砍2", 161, M::drift())
        .at(161, machine.movePercent(1, 0))
        .at(204, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1), machine.opens(Slot::zhao2),
            machine.opens(Slot::zhao3), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP))
        .at(207, machine.endAct())
        .at(208, machine.movePercent(-3, 0), machine.damping(0.8, 0))
        .at(225, machine.idle());
    move("砍3", 226, M::snap())
        .at(229, machine.idle());
    move("砍技1", 230, M::palms())
        .at(233, machine.movePercent(1, 0))
        .at(234, machine.addQi(10))
        .at(268, machine.opens(Slot::skill2), machine.opens(Slot::zhao2), machine.opens(Slot::zhao1), machine.opens(Slot::bisha),
            machine.opens(Slot::bishaUP))
        .at(271, machine.endAct())
        .at(272, machine.stopMove())
        .at(276, machine.idle());
    move("砍技2", 277, M::rush())
        .at(302, machine.movePercent(3.5, 0))
        .at(310, machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::zhao1))
        .at(313, machine.endAct())
        .at(318, machine.dampingPercent(0.2, 0))
        .at(326, machine.idle());
    move("招1", 327, M::rising())
        .at(361, machine.addQi(10))
        .at(365, machine.movePercent(1, 0))
        .at(371, machine.dampingPercent(0.05, 0))
        .at(388, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::dash))
        .at(396, machine.endAct())
        .at(402, machine.idle());
    // The bullet leaves from 50 ahead and 60 up at speed 27, drops to 1 when it hits, and has a
    // single hit to give.
    move("招2", 403, M::shot())
        .at(414, machine.addQi(5))
        .at(416, machine.fire(air.at(50, -60), {.x = kit::Speed{.start = 27, .hit = 1}, .y = kit::Speed{}, .hold = 2, .hits = 1}))
        .at(429, machine.idle());
    move("摔1", 430, M::throwOver())
        .at(443, machine.addQi(10))
        .at(462, machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::zhao1), machine.opens(Slot::skill2))
        .at(465, machine.endAct())
        .at(473, machine.idle());
    move("招3", 474, M::timeStop())
        .at(503, machine.addQi(5))
        .at(504, machine.addAttacker(stopcall, {.gravity = false}))
        .at(519, machine.idle());
    move("摔2", 520, M::backThrow())
        .at(545, machine.addQi(10))
        .at(561, machine.idle());
    move("冲砍", 562, M::leadIn())
        .at(575, machine.addQi(20))
        .at(579, machine.gotoAndPlay("砍2"));
    move("嘲讽", 580, M::windUp())
        .at(628, machine.idle());
    // The watch is turned on as the super screen ends and off at 691, ahead of the return to idle,
    // so that it does not outlast the attack.
    move("必杀", 629, M::super())
        .at(636, effect.bisha(false, "mekavo"))
        .at(644, hitsUp(true), effect.endBisha())
        .at(691, hitsUp(false))
        .at(703, machine.idle());
    // The opponent is drawn toward "XU" from 779, the same frame on which that child is placed;
    // starting the pull earlier would name a child that is not there yet. Watch and shake are both
    // ended at 864, before idle.
    move("上必杀", 704, M::carry())
        .at(757, effect.bisha(false, "sivomet"))
        .at(779, hitsUp(true), effect.startShake(9, 9), effect.shine(), effect.endBisha(), machine.moveTarget({.followmc = "XU", .speed = 35}))
        .at(864, hitsUp(false), effect.endShake())
        .at(867, machine.idle());
    // Frame 1002 lifts him by 150 and sets the floor handler just before the loop from 1003 to
    // 1019, so the lift happens once and not on each pass. Touching the floor then breaks the loop
    // and enters "超必杀2" at 1020.
    move("超必杀", 868, M::ultimate()).enters("回旋星镖1", 1003).enters("超必杀2", 1020)
        .at(870, ultimateScreen())
        .at(947, effect.endBisha())
        .at(950, fighter.moveToTarget(0, std::nullopt, false))
        .at(999, effect.shine(), effect.shine(303095))
        .at(1002, machine.movePercent(0, 1), machine.setTouchFloor("超必杀2", true), fighter.moveOnce(0, -150))
        .at(1019, machine.loop("回旋星镖1"))
        .at(1021, effect.shine(), effect.shake(0, 5))
        .at(1059, machine.hurtFly(-15, -5))
        .at(1060, machine.idle());  // reached only if the throw backwards could not start
    move("被打", 1061, M::hurt());
    move("击飞", 1072, M::air());
    move("击飞_落", 1082, M::air());
    move("击飞_弹", 1092, M::lying());
    move("击飞_倒", 1102, M::lying());
    move("击飞_起", 1115, M::getUp())
        .at(1142, machine.idle());
    // The art is shared with "击飞_起", but idle comes 20 frames after the start here and 27 there,
    // so the two must be checked together when the art is retimed.
    move("起身", 1143, M::getUp())
        .at(1163, machine.idle());
    move("开场", 1164, M::intro())
        .at(1236, machine.idle());
    // Stopping on 1291 holds the last pose; without it the playhead would run on into the defeat
    // at 1292.
    move("胜利", 1237, M::win())
        .at(1291, machine.stop());
    move("失败", 1292, M::lose())
        .at(1312, machine.stop());
}

// The call is wrapped in a step so that it happens when frame 870 plays, not while the constructor
// builds the table.
kit::Step CompactClip::ultimateScreen() const {
    return [this] { effect.ref().call("bisha", {true, std::string("岚生2")}); };
}

// Gives back a step for the frame table and changes nothing at once, whereas the named method
// switches the watch directly.
kit::Step CompactClip::hitsUp(bool on) { return on ? hitsUpWatch_.start() : hitsUpWatch_.stop(); }

}  // namespace compactStopFighter
