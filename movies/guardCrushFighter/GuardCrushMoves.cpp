// The guard-crush fighter's stand, walk, runs, dash and recovery frames (1 to 126), its air
// chain "跳砍" to "tk7" with the diving air skill (127 to 250) and its ground chain "砍1" to
// "砍6" (251 to 368).
#include "GuardCrushClip.h"
#include "GuardCrushClips.h"
#include "HitFreezes.h"
#include "WallClip.h"

namespace guardCrushFighter {

using C = GuardCrushClips;
using kit::either;
using kit::Slot;
using kit::when;

namespace {

// The hit areas: a blade swung ahead on the floor (the chain's reaching the opponent its
// first blows have pushed back), a blow from the air reaching below.
const rt::Rectangle ahead{10, -140, 190, 140};
const rt::Rectangle below{0, -110, 160, 200};

}  // namespace

void GuardCrushClip::standAndRuns() {
    const kit::Step moving = [this] { machine.action.put("isMoving", true); };

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, kit::defenseBlend(5, "normal"), fighter.speed(10), stepback.start(), fyjc.start(), dzWatch.start(),
            slskWatch.start(), hx.start(), kit::hitFreezes({{6, 100}}), jc.stop(), sx.start());
    // The engine shows the guard on four frames and its recovery, stopped, on one; the
    // stagger and knock-down labels, which need more frames than lie before the walk, close
    // the clip's block 772-822.
    move("防御", 2, M.guard());
    move("防御恢复", 6, M.guard());
    move("起跳", 7, M.crouch());
    move("走", 10, M.walk())
        .at(10, abc.add(1), fdjt.set(2))
        .at(11, when(abc.atLeast(2), either(slsk.is(1), machine.gotoAndPlay("walk_run"), machine.gotoAndPlay("run"))))
        .at(12, abc.add(1))
        .at(13, abc.set(0))
        .at({14, 22}, effect.walk())
        .at(24, machine.loop("走"));
    move("walk_run", 33, M.walk())
        .at(34, abc.set(0))
        .enters("walk", 35)
        .at(37, fighter.speed(13), moving)
        .at(38, effect.walk())
        .at(44, machine.loop("walk"));
    move("run", 45, M.walk())
        .at(45, abc.set(0))
        .enters("run_walk", 47)
        .at(48, fighter.speed(15), moving)
        .at(49, effect.walk())
        .at(55, machine.loop("run_walk"));
    move("瞬步", 56, M.dash())
        .at(58, when(turnedFromFace(), machine.gotoAndPlay("dash")), shadow())
        .at(60, machine.dash(5.1), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(65, machine.dashStop())
        .at(70, machine.idle());
    place(60, 60, C::dashRing.name, [c = C::dashRing] { return c.build(60); }).at(C::dashRing.x, C::dashRing.y);
    move("dash", 71, M.dash())
        .at(71, faceBack())
        .at(72, machine.isApplyG(false))
        .at(73, machine.movePercent(-2, -0.5))
        .at(79, machine.dampingPercent(0.05, 0.3))
        .at(87, machine.idle());
    move("跳", 88, M.air());
    move("落", 89, M.air());
    // The recovery block carries the wake-up jump, the closing block the get-up.
    move("起身", 90, M.getUp())
        .at(90, machine.isApplyG(false))
        .at(92, machine.movePercent(0, -3))
        .at(97, machine.stopMove())
        .at(99, machine.idle());
    move("跳中", 100, M.air());
    move("击飞_起", 101, M.getUp())
        .at(116, fdjt.set(2))
        .at(126, machine.idle());
}

void GuardCrushClip::airChain() {
    const kit::Step off = machine.isApplyG(false);
    const kit::Step step = machine.movePercent(1, 0);
    const kit::Step stop = machine.stopMove();

    // Frames | Script (one line a row of the table)
    move("跳砍", 130, M.leap(13))
        .at(132, off)
        .at(134, step)
        .at(136, stop, hitq("tk", 1))
        .at(137, machine.opens(Slot::attack, "tk2"))
        .at(142, machine.idle());
    move("tk2", 143, M.leap(11))
        .at(143, off)
        .at(146, step)
        .at(147, hitq("tk2", 1))
        .at(148, stop, machine.opens(Slot::attack, "tk3"))
        .at(150, machine.endAct())
        .at(151, machine.idle());
    move("tk3", 154, M.leap(13))
        .at(156, off, shadow())
        .at(158, step)
        .at(159, hijj("tk3", 1, 1))
        .at(160, stop, machine.opens(Slot::attack, "tk4"))
        .at(163, machine.endAct())
        .at(166, machine.idle());
    move("tk4", 167, M.leap(13))
        .at(167, off, shadow())
        .at(170, step)
        .at(171, hijj("tk4", 2, 2))
        .at(172, stop, machine.opens(Slot::attack, "tk5"))
        .at(176, machine.endAct())
        .at(179, machine.idle());
    move("tk5", 180, M.leap(13))
        .at(180, off, shadow())
        .at(183, step)
        .at(184, hijj("tk5", 2, 2))
        .at(185, stop, machine.opens(Slot::attack, "tk6"), machine.opens(Slot::skillAIR, "跳招"))
        .at(190, machine.endAct())
        .at(192, machine.idle());
    move("tk6", 193, M.leap(9))
        .at(193, off, machine.movePercent(2, -2), machine.dampingPercent(0.1, 0.1), shadow())
        .at({195, 196}, hizjj("tk6", 3, 3))
        .at(197, machine.opens(Slot::attack, "tk7"))
        .at(199, machine.endAct())
        .at(201, machine.idle());
    move("tk7", 202, M.leap(17))
        .at(202, off, shadow())
        .at(206, step)
        .at(208, stop)
        .at(209, hizjj("tk7", 2, 2))
        .at(210, wallCrash.hitTheWall({.crash = kit::make<kit::WallClip>, .hit = "tk7", .time = 15}))
        .at(213, machine.endAct())
        .at(218, machine.idle());
    move("跳招", 219, M.leap(17))
        .at(219, off, shadow())
        .at(224, machine.movePercent(2, 2), machine.setTouchFloor("跳招3", true))
        .at(225, hizjj("tz", 2, 2))
        .at(226, machine.setTouchFloor("跳招3", true))
        .enters("跳招2", 227)
        .at({227, 229, 231, 233}, hizjj("tz", 2, 2))
        .at(235, machine.loop("跳招2"), hizjj("tz", 2, 2));
    move("跳招3", 236, M.crouch())
        .at(237, hizjj("tz", 2, 2))
        .at(250, machine.idle());
    place(236, 236, C::crater.name, [c = C::crater] { return c.build(236); }).at(C::crater.x, C::crater.y);

    for (auto [id, frame] : {std::pair{"tk", 135}, {"tk2", 146}, {"tk3", 158}, {"tk4", 170}, {"tk5", 183}, {"tk7", 208}})
        hitBox(id, frame, frame, below);
    hitBox("tk6", 194, 195, below);
    // The dive strikes on its way down each time the hit gap runs out: twice from a jump.
    for (int f : {224, 226, 228, 230, 232, 234, 236}) hitBox("tz", f, f, {-20, -100, 170, 220});
    repeats("tz", 2);
}

void GuardCrushClip::groundChain() {
    const kit::Step stop = machine.stopMove();

    // Frames | Script (one line a row of the table)
    move("砍1", 254, M.blow(16))
        .at(258, machine.movePercent(0.8, 0), hitq("k1", 1))
        .at(259, hitq("k1", 1))
        .at(260, stop)
        .at(261, machine.opens(Slot::attack, "砍2"))
        .at(265, machine.endAct())
        .at(269, machine.idle());
    move("砍2", 272, M.blow(14))
        .at(276, machine.movePercent(0.8, 0))
        .at(277, hitq("k2", 1))
        .at(278, machine.opens(Slot::attack, "砍3"), stop)
        .at(282, machine.endAct())
        .at(285, machine.idle());
    move("砍3", 288, M.thrust(16))
        .at(293, machine.addQi(10))
        .at(296, machine.movePercent(1.5, 0))
        .at(297, stop, hijj("k3", 1, 2))
        .at(298, machine.opens(Slot::attack, "砍4"))
        .at(301, machine.endAct())
        .at(303, machine.idle());
    move("砍4", 318, M.blow(18))
        .at(326, machine.movePercent(1, 0))
        .at(327, hijj("k4", 2, 2))
        .at(328, stop, machine.opens(Slot::attack, "砍5"))
        .at(333, machine.endAct())
        .at(335, machine.idle());
    move("砍5", 338, M.blow(15))
        .at(344, machine.movePercent(1, 0), machine.movePercent(1, 0))
        .at(345, hizjj("k5", 2, 2))
        .at(346, stop, machine.opens(Slot::attack, "砍6"))
        .at(349, machine.endAct())
        .at(351, machine.idle());
    move("砍6", 353, M.thrust(16))
        .at(356, machine.movePercent(1.6, 0))
        .at(357, hizjj("k6", 3, 3))
        .at(359, stop)
        .at(364, machine.endAct())
        .at(368, machine.idle());

    hitBox("k1", 257, 258, ahead);
    for (auto [id, frame] : {std::pair{"k2", 276}, {"k4", 326}, {"k5", 344}, {"k6", 356}}) hitBox(id, frame, frame, ahead);
    // Frame 296 can be the one tick an opponent whose stagger from k2 ends is unhittable.
    hitBox("k3", 296, 297, ahead);
}

}  // namespace guardCrushFighter
