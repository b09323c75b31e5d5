// The clock-hold fighter's supers: the air super with its rush "空中必杀2", the super that
// runs into the air super's end, the gale fists, the time stop "时停", the rising super and
// the ultimate, whose overlay plays over the held fight and whose blows take the
// opponent's HP away before the knock-back "cbs1" knocks it out.
#include "ClockHoldClip.h"
#include "ClockHoldEffects.h"
#include "HeldHourClip.h"

namespace clockHoldFighter {

using kit::when;
using C = ClockHoldEffects;
using S = kit::MoveSketch;

namespace {

const kit::Child st = kit::child<HeldHourClip>("st");

}  // namespace

void ClockHoldClip::supers() {
    hitBox("pz1", 397, 400, {0, -130, 140, 130});
    // The faces the time stop and the rising super ask for: the root registers none, so the
    // screens show without one and the engine reports the missing face.
    const kit::Step faceless = effect.bishaUnregistered(false, "特写名称");

    // The two super rushes keep the staggered opponent hittable: each box lands on every
    // tick it stands.
    repeats("kzbs1", 31);
    repeats("sbs1", 26);
    repeats("sbs11", 20);

    // Frames | Script (one line a row of the table)
    move("空中必杀", 358, M.leap(80, {S::body("kzbs1", 45, 75, 160, 150)})).enters("空中必杀2", 401)
        .at(362, machine.stopMove(), effect.bisha(false))
        .at(396, effect.endBisha(), machine.isApplyG(false), launch(C::flash))
        .at(397, machine.setHitTarget("pz1", "空中必杀2"))
        .at(399, machine.dash(4), effect.shake(3, 3))
        .at(400, machine.dashStop())
        .at(403, machine.move(4, 0), rushOn())
        .at(434, machine.stopMove(), rushOff())
        .at(435, machine.gotoAndPlay("砍2"))
        .at(437, machine.idle());
    move("必杀", 785, M.gather(64))
        .at(791, effect.bisha(false))
        .at(827, effect.endBisha())
        .at(828, machine.gotoAndPlay("空中必杀6"))
        .at(833, machine.endAct())
        .at(848, machine.idle());
    move("疾风连环拳", 849, M.thrust(97, {S::hand("sbs1", 46, 71, 120, 100), S::hand("sbs11", 72, 91, 120, 100)}))
        .at(851, effect.bisha(false))
        .at(890, effect.endBisha())
        .at(892, machine.dash(3))
        .at(893, machine.dashStop())
        .at(894, rushOn())
        .at(895, launch(C::superDust))
        .at(941, rushOff())
        .at(945, machine.idle());
    move("时停", 1227, M.gather(53))
        .at(1231, faceless)
        .at(1261, effect.endBisha(), launch(st))
        .at(1279, machine.idle());
    move("上必杀", 1280, M.leap(126, {S::body("bs19", 80, 83, 170, 170)}))
        .at(1282, faceless)
        .at(1357, effect.endBisha())
        .at(1359, effect.shake(3, 3), launch(C::airWave))
        .at(1361, fighter.moveToTarget(-50, 0, true))
        .at(1367, machine.move(10, -35), machine.isApplyG(false))
        .at(1368, machine.move(4, -11))
        .at(1370, machine.move(2, -4), when(hurtBy("bs19"), effect.slowDown(1)))
        .at(1400, machine.move(2, -4))
        .at(1402, machine.stopMove())
        .at(1405, machine.idle());
}

void ClockHoldClip::ultimate() {
    // Frames | Script (one line a row of the table)
    move("超必杀", 946, M.gather(281, {S::body("cbs1", 261, 263, 200, 180)}))
        .at(957, effect.bisha(true))
        .at(1052, effect.endBisha())
        .at(1054, machine.dashStop(), launch(C::comet))
        .at(1057, fighter.moveToTarget(60, 0, true), machine.move(3, 0), effect.shake(5, 5))
        .at(1058, launch(C::airWave))
        .at(1060, machine.stopMove())
        .at(1061, effect.bisha(false))
        .at(1071, screen.show("RaT", kit::make<HourOverlay>))
        .at(1114, effect.startShake(3, 3))
        .at(1156, effect.endShake())
        .at({1165, 1182}, effect.shake(5, 5))
        .at(1206, effect.endBisha(), rival.machine.gotoAndPlay("被打"))
        .at(1207, fighter.strikeTarget("cbs123"), rival.fighter.addHp(-99999))
        .at(1209, wallKnock("cbs1"))
        .at(1211, rival.fighter.addHp(-99999))
        .at(1226, machine.idle());
}

}  // namespace clockHoldFighter
