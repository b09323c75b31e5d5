/*
 * Adds the supers, their variants for a running time stop and the blood drain to the timeline the
 * ordinary moves use. The flags steer it: `bs` sends a dash that hit on to the super's rush,
 * `timeHalted` and `ST` choose what the upward super becomes, and `xidaole` decides whether the
 * throw drains. The moves that start `effect.bisha` end it again on a later frame, so a new way
 * out between the two has to end it as well. In `bs2` and `cbs`, `ld` is switched on before the
 * single-frame blows and off after them.
 */
#include "BloodDrainClip.h"
#include "BloodDrainLook.h"
#include "DrainVictim.h"
#include "EffectClip.h"
#include "FlankStand.h"
#include "GameSprites.h"
#include "HoverStand.h"
#include "StandVolley.h"

namespace bloodDrainFighter {

using kit::either;
using kit::seq;
using kit::Slot;
using kit::unless;
using kit::when;
using L = BloodDrainLook;
using S = kit::MoveSketch;

// 必杀 raises `bs` on its first frame because its dash lands in 砍技12, which the plain dash uses too;
// the flag alone leads from there to the super's own follow-up.
void BloodDrainClip::supers() {
    const kit::Child hover = kit::child<HoverStand>("XII");
    const kit::Child shadow{"shadow", [](int) {
                                return std::make_shared<kit::EffectClip>(kit::Effect{
                                    .frames = 40,
                                    .marks = {{.kind = kit::Mark::Kind::Shadow, .from = 2, .to = 39, .x = 0, .y = -80, .size = 160,
                                               .color = L::coatColor}}});
                            }};
    // Runs on 2574, inside the box of `OP2` on 2573 to 2575. State 13 is the one the time stop
    // holds an opponent in.
    const kit::Step held = when(fighter.justHit("OP2"), [this] { fighter.targetSprite.put("actionState", 13); });

    // Frames | Script (one line a row of the table)
    move("必杀", 1000, M.gather(92, {S::hand("bs", 63, 66, 130, 100)}))
        .at(1000, bs.set(true), effect.bisha(false))
        .at(1061, effect.endBisha())
        .at(1063, machine.setHitTarget("pz", "砍技12"), machine.movePercent(3.5, 0), effect.shadow(0, 0, 0))
        .at(1071, machine.endAct(), machine.stopMove(), effect.endShadow())
        .at(1091, machine.idle());
    // `LD` lets each frame of the rush's boxes land: one frame a blow, every 8th.
    std::vector<kit::Strike> rush{S::hand("lianda", 4, 4, 110, 100)};
    // From 12 to 148 by 8 makes 18 blows, on 1104 to 1240, the same 18 that `repeats` is given;
    // other bounds need another count.
    for (int f = 12; f <= 148; f += 8) rush.push_back(S::hand("zh2_timeHalted", f, f, 110, 100));
    repeats("zh2_timeHalted", 18);
    move("bs2", 1092, M.blow(175, rush))
        .enters("zh2_timeHalted", 1100)
        .at(1092, ld.start(), machine.movePercent(0.15, 0), effect.startShake(5, 5))
        .at(1243, machine.movePercent(1.2, 0), machine.dampingPercent(0.05, 0), ld.stop())
        .at(1248, effect.startShake(5, 5))
        .at(1249, opponentTurns(), effect.endShake())
        .at(1250, effect.shake(10, 10))
        .at(1252, thrownBack())
        .at(1262, shineClip())
        .at(1266, machine.idle());
    // The fighter first steps to 50 from the opponent, which brings it within the boxes that
    // strike from 1344 and 1365. The shakes are set on those two frames.
    move("bs_timeHalted", 1267, M.gather(144, {S::hand("bs_timeHalted", 77, 80, 120, 110), S::body("bs_timeHalted2", 98, 101)}))
        .at(1267, fighter.moveToTarget(-50, 0, true))
        .at(1268, effect.bisha(false))
        .at(1341, effect.endBisha())
        .at(1342, shineClip())
        .at(1344, effect.startShake(5, 5))
        .at(1363, effect.endShake())
        .at(1365, effect.shake(8, 8))
        .at(1380, machine.endAct())
        .at(1409, shineClip())
        .at(1410, machine.idle());
    move("空中必杀", 1411, M.leap(47))
        .at(1411, machine.isApplyG(false), effect.bisha(false))
        .at(1438, effect.endBisha())
        .at({1442, 1444}, call(hover))
        .at(1457, machine.idle());
    // In a running stop the first press takes `sbs_timeHalted` and sets `ST`; later ones find it
    // set and take 云阙. Otherwise it calls the stop. 招3时停 lets 招3 in one frame behind the start of
    // `bisha`. With blood drained, the fighter's own body can't be hit from 1546 until the stop is
    // called on 1584.
    move("上必杀", 1458, M.gather(136))
        .enters("招3时停", 1463)
        .at(1458, when(timeHalted.on(), either(st.on(), machine.gotoAndPlay("云阙"), seq(machine.gotoAndPlay("sbs_timeHalted"), st.set(true)))))
        .at(1462, effect.bisha(false))
        .at(1545, effect.endBisha())
        .at(1546, when(xidaole.on(), ownHittable(false)))
        .at(1584, ownHittable(true), timeStopCall())
        .at(1585, countdownCall())
        .at(1591, shineClip())
        .at(1593, machine.idle());
    move("sbs_timeHalted", 1594, M.thrust(45))
        .at(1610, machine.movePercent(0.5, 0), machine.dampingPercent(0.05, 0), call(hover))
        .at(1618, machine.movePercent(0.8, 0), machine.dampingPercent(0.05, 0), call(kit::child<StandVolley>("XIII").at(30, 0)))
        .at(1628, machine.endAct())
        .at(1638, machine.idle());
    // The drop's blow once it hangs above the opponent, then the held opponent's barrage
    // `cbs2`, one frame every 4th (`LD` lets each land).
    std::vector<kit::Strike> drop{S::body("cbs", 422, 425, 200, 200)};
    // The last blow falls on 799, not 800: 57 of them, on 2214 to 2438, within the span of `ld`
    // from 2210 to 2445.
    for (int f = 575; f <= 800; f += 4) drop.push_back(S::body("cbs2", f, f, 200, 200));
    repeats("cbs2", 57);
    drop.push_back(S::body("cbs3", 860, 863, 200, 160));
    // Armed by the ten-second stop on the super slot. The fighter hangs 300 above the opponent
    // from 1737, sinks from 2054, and 2061 sets it 120 above on the very frame `cbs` begins to
    // strike, so the blow doesn't depend on where the sinking ended.
    move("cbs", 1639, M.leap(884, drop))
        .enters("cbs2", 2210)
        .at(1668, machine.isApplyG(false), machine.movePercent(0.25, 0))
        .at(1699, machine.movePercent(0, -1.7))
        .at(1722, machine.stopMove())
        .at(1737, fighter.moveToTarget(0, -300, false))
        .at(1963, call(shadow))
        .at(1984, effect.bisha(true))
        .at(2054, machine.movePercent(0, 1.5), effect.endBisha())
        .at(2061, machine.isApplyG(false), machine.stopMove(), fighter.moveToTarget(0, -120, false))
        .at(2210, ld.start())
        .at(2445, ld.stop())
        .at(2520, call(kit::child<FlankStand>("XV")))
        .at(2522, machine.gotoAndPlay("起跳"));
    // Everything rests on the grab: 2555 idles at once unless `OP` has landed. `setCross` goes on
    // before the walk passes the opponent, and 2845 stops the walk and turns the fighter to face
    // it again, ahead of `OP4`.
    move("超必杀", 2523, M.gather(514))
        .at(2523, effect.bisha(true))
        .at(2552, effect.endBisha())
        .at(2553, effect.dash())
        .at(2554, fighter.moveToTarget(-160, 0, true))
        .at(2555, unless(fighter.justHit("OP"), machine.idle()))
        .at(2556, effect.bisha(true))
        .at(2573, effect.endBisha())
        .at(2574, held)
        .at(2611, shineClip())
        .at(2681, machine.move(1.2, 0))
        .at(2685, fighter.setCross(true))
        .at(2845, machine.stopMove(), fighter.setDirectToTarget())
        .at(2883, shineClip())
        .at(2885, effect.startShake(6, 6))
        .at(2966, ld.stop())
        .at(2967, effect.endShake())
        .at(2968, effect.startShake(8, 8))
        .at(2991, effect.shake(10, 10))
        .at(2992, when(fighter.justHit("OP4"), seq(opponentTurns(), thrownBack())))
        .at(2994, effect.endShake())
        .at(3035, shineClip())
        .at(3036, machine.idle());
    // The grab reaches the opponent it has just stepped up to, 160 ahead; the barrage and the
    // last blow stand about the fighter, who walks through the held opponent.
    hitBox("OP", 2554, 2556, {0, -160, 260, 160});
    hitBox("OP2", 2573, 2575, {0, -160, 260, 160});
    // Single frames from 2623 to 2943 by 16 make 21 blows, the number `repeats` is given.
    for (int f = 2623; f <= 2943; f += 16) hitBox("OP3", f, f, {-160, -160, 320, 160});
    repeats("OP3", 21);
    hitBox("OP4", 2989, 2992, {-220, -170, 440, 170});
}

// 摔2 starts the wait for the victim and 吸血 is the drain itself. 吸血 sends the victim clip to `B`
// and takes off the steel body which that clip puts on its owner; the repeats up to 4141 keep it
// off should the clip pass its frame 2 once more.
void BloodDrainClip::finisher() {
    const kit::Step launchVictim = machine.addAttacker("drainee", {.gravity = false});
    // Run on one frame after another from 4120 to 4129, so its parts have to bear being repeated.
    const kit::Step wait = seq(launchVictim, getBlood.start(), xixue.set(true));
    // The steps inside are made and run at once, hence the second pair of brackets. A missing
    // opponent raises an error before anything is changed.
    const kit::Step killed = [this] {
        auto opponent = kit::sprites::of(fighter.targetSprite);
        if (!opponent) throw rt::ScriptError("bloodDrainFighter: no opponent");
        kit::sprites::setHp(opponent, 0);
        opposing.machine.gotoAndStop("被打")();
        fighter.targetHittable()();
    };

    // Frames | Script (one line a row of the table)
    move("云阙", 3960, M.gather(6))
        .enters("loop", 3964)
        .at(3963, [this] { voiceLine(); })
        .at(3965, machine.loop("loop"));
    jumpsTo("summit");
    // Entered by a jump, since 3965 sends 云阙 back to 3964. The kill waits until 4089.
    move("summit", 3966, M.gather(153))
        .at(4088, effect.endGhostStep())
        .at(4089, effect.shine(0), killed)
        .at(4090, fighter.targetHittable())
        .at(4118, machine.idle());
    move("摔2", 4119, M.thrust(13, {S::hand("sh2", 1, 3, 80, 100)}))
        .at(4119, when(xidaole.on(), machine.gotoAndPlay("对英雄")))
        .at(4120, either(xidaole.on(), machine.idle(), wait), launchVictim)
        .during(4121, 4125, either(xidaole.on(), machine.idle(), wait))
        .during(4126, 4129, wait)
        .at(4131, machine.idle());
    // The blood drained, the blow as the screen lifts; a drain broken off (a hit, a throw)
    // lifts its screen as it leaves.
    move("吸血", 4132, M.gather(915, {S::body("sh22", 912, 913, 200, 160)}))
        .at(4132, when(machine.hasAttacker("drainee"), seq(machine.sendAttacker("drainee", "B"), machine.setSteelBody(false))))
        .during(4133, 4141, machine.setSteelBody(false))
        .at(4135, effect.bisha(true), drainScreen.start())
        .at(5044, drainScreen.stop(), effect.endBisha())
        .at(5046, machine.idle());
    // The victim stands where the grab holds it, close before the fighter: the drain comes at
    // once, unless the fighter is driven off it first and has to crawl back.
    place<DrainVictim>(4120, 4129, "drainee").at(40, 0);
}

}  // namespace bloodDrainFighter
