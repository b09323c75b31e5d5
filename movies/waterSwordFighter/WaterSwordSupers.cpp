// The water sword fighter's supers: the waterfall, the power-up that buffs the fighter for
// five seconds, the rain from the air, and the ultimate chain: a rush that branches on
// contact, a flurry that branches when its stun hit "cbs1" holds the opponent, a finisher
// that branches on the fighter's own HP below 30 % into the long fire finale.
#include "WaterClips.h"
#include "WaterSwordClip.h"

namespace waterSwordFighter {

using C = WaterClips;
using kit::when;

void WaterSwordClip::supers() {
    const auto around = [](const char* id, int from, int to) { return box.around(id, from, to); };
    const kit::Step slow = effect.slowDown(0.5);

    // Frames | Script (one line a row of the table)
    move("必杀", 522, M.thrust(58, {around("bs1", 34, 37)}))
        .at(522, effect.bisha(false, "苍汐丸1"))
        .at(553, machine.setSteelBody(true), effect.dash(), effect.endBisha())
        .at(554, trail(), machine.movePercent(2, 0), machine.dampingPercent(0.1, 0))
        .at(558, carry("bs1", true), slow, effect.endShadow(), machine.setSteelBody(false), machine.stopMove())
        .during(559, 560, carry("bs1", true))
        .at(564, add(C::waterfall))
        .at(575, machine.endAct())
        .at(579, machine.idle());
    // The buffs run on the fighter's logic ticks: five seconds of running fight.
    move("上必杀", 580, M.gather(49))
        .at(580, effect.bisha(false, "苍汐丸2"))
        .at(581, view.focusSelf(5))
        .at(626, effect.endBisha(), fighter.ownBuff("speedUp", 0.5, 5), fighter.ownBuff("attackUp", 0.3, 5),
            fighter.ownBuff("defenseUp", 0.5, 5))
        .at(628, machine.idle());
    move("空中必杀", 629, M.leap(47))
        .at(629, machine.isApplyG(false))
        .at(631, effect.bisha(false, "苍汐丸1"))
        .at(655, effect.endBisha())
        .at(656, machine.movePercent(2, 2), machine.dampingPercent(0.1, 0.1))
        .at(658, slow, cyan(), add(C::rain))
        .at(675, machine.idle());
}

void WaterSwordClip::ultimate() {
    const auto blade = [](const char* id, int from, int to) { return box.blade(id, from, to); };
    const auto around = [](const char* id, int from, int to) { return box.around(id, from, to); };
    const kit::Step slow = effect.slowDown(0.5);
    const kit::Step lunge = kit::seq(machine.movePercent(1, 0), machine.dampingPercent(0.2, 0));

    // Frames | Script (one line a row of the table)
    move("超必杀", 676, M.thrust(79))
        .at(676, effect.bisha(true))
        .at(677, view.focusSelf(7))
        .at(722, effect.endBisha())
        .at(725, effect.dash(), machine.movePercent(2, 0), trail(), machine.setHitTarget("atm1", "超必杀2"), effect.walk())
        .every(727, 745, 2, effect.walk())
        .at(747, effect.dash(), machine.dampingPercent(0.1, 0))
        .at(754, machine.idle());
    // The flurry cuts once on each of its four advances.
    repeats("cbs2atm", 4);
    move("超必杀2", 755, M.blow(64, {blade("cbs2", 3, 6), blade("cbs2", 14, 17), blade("cbs2", 30, 33), blade("cbs2", 41, 44),
                                   around("cbs1", 50, 53)}))
        .at(757, effect.dash(), machine.movePercent(0.7, 0))
        .at(763, machine.stopMove())
        .at(768, machine.movePercent(0.5, 0))
        .at(781, machine.stopMove())
        .at(784, machine.movePercent(0.7, 0))
        .at(790, machine.stopMove())
        .at(795, machine.movePercent(0.5, 0))
        .at(809, machine.stopMove())
        .at(811, when(fighter.justHit("cbs1"), machine.gotoAndPlay("超必杀3")))
        .at(818, machine.idle());
    move("超必杀3", 819, M.gather(73, {around("cbs", 58, 61)}))
        .at(819, slow, effect.bisha(true))
        .at(820, view.focusSelf(5))
        .at(873, effect.endBisha(), slow)
        .at(876, when(fighter.ownHpBelow(0.3), machine.gotoAndPlay("爆发吧！炎魄！")))
        .at(878, effect.shake(5, 5), cyan(), add(C::splash))
        .at(891, machine.idle());
    // One pause from frame 892 to 1221: the second dimming on 1156 renews it, the one end
    // on 1222 ends both. Then eight lunges, a rush that branches on contact, a last dimming
    // and the flames.
    move("爆发吧！炎魄！", 892,
         M.gather(574, {around("zjbs1", 353, 356), blade("zjbs2", 362, 365), blade("zjbs3", 370, 373), blade("zjbs2", 379, 382),
                        around("zjbs1", 387, 390), blade("zjbs2", 397, 400), blade("zjbs3", 407, 410), blade("zjbs3", 419, 422),
                        around("zjbs4", 474, 476), {.id = "zjbs", .from = 503, .to = 506, .w = 300, .h = 220, .joint = kit::Figure::Joint::Hip, .dx = 110}}))
        .enters("炎魄2", 1325)
        .at(892, effect.bisha(false))
        .at(893, view.focusSelf(4))
        .at(905, slow)
        .at(1156, effect.bisha(true))
        .at(1176, view.focusSelf(7), slow)
        .at(1222, effect.endBisha())
        .at({1223, 1242}, slow)
        .at({1245, 1254, 1262, 1271, 1279, 1289, 1299, 1311}, lunge)
        .at(1324, effect.walk(), machine.setHitTarget("atm1", "炎魄2"), machine.movePercent(1.5, 0))
        .at({1326, 1328, 1330}, effect.walk())
        .at(1332, effect.bisha(true), machine.stopMove())
        .at(1333, view.focusSelf(7))
        .at(1351, slow)
        .at(1365, effect.endBisha())
        // The zoom of this frame points the camera at the fighter first, as every other
        // zooming frame does: a zoom alone gives way to the automatic one.
        .at(1368, carry("zjbs4", true), add(C::flame), view.focusSelf(5))
        .at(1394, cyan(), slow, cyan(), add(C::flame2))
        .at(1396, effect.endBisha())
        .at(1417, machine.endAct())
        .at(1465, machine.idle());
}

}  // namespace waterSwordFighter
