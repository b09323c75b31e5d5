// The water sword fighter's skills and specials: skill 1 with its cool-down, the skill-2
// family (dash slash, rising slash, dive and its two landings), the armoured lunge, the
// pulling special, the counter stance and its strike, the short lunge and the zoomed throw.
#include "WaterClips.h"
#include "WaterSwordClip.h"

namespace waterSwordFighter {

using kit::Slot;
using C = WaterClips;

void WaterSwordClip::skills() {
    const auto blade = [](const char* id, int from, int to) { return box.blade(id, from, to); };
    const auto around = [](const char* id, int from, int to) { return box.around(id, from, to); };
    const kit::Step slow = effect.slowDown(0.5);

    // Frames | Script (one line a row of the table)
    move("砍技1", 174, M.thrust(49, {around("kj1", 9, 12), blade("kj12", 26, 29)}))
        .at(174, add(C::coolDown))
        .during(183, 198, carry("kj1"))
        .at(201, slow, carry("kj12"))
        .during(202, 203, carry("kj12"))
        .at(205, machine.opens(Slot::zhao3), machine.opens(Slot::zhao1), machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER))
        .at(209, machine.endAct())
        .at(222, machine.idle());
    // Up to frame 238 the dash slash turns into the rising slash on touching the opponent,
    // on skill 2 or (from frame 231) on attack; its splashes follow its path.
    move("砍技2", 223, M.thrust(26, {blade("kj2", 6, 9)}))
        .at(229, trail(), machine.movePercent(2, 0), machine.setHitTarget("atm1", "砍技21"), machine.opens(Slot::skill2, "砍技21"),
            add(C::splash))
        .at(231, machine.opens(Slot::attack, "砍技21"), add(C::splashes[0]))
        .at(233, add(C::splashes[1]))
        .at(235, add(C::splashes[2]))
        .at(237, add(C::splashes[3]))
        .at(239, machine.dampingPercent(0.4, 0), machine.endAct())
        .at(248, machine.idle());
    move("砍技21", 249, M.blow(16, {blade("kj22", 3, 6)}))
        .at(249, machine.stopMove())
        .at(252, machine.movePercent(2, -2), machine.dampingPercent(0.2, 0.2), slow)
        .at(258, machine.opens(Slot::skill2, "砍技22"), machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::attackAIR, "砍技22"),
            machine.opens(Slot::bishaAIR, "空中必杀"))
        .at(262, machine.endAct())
        .at(264, machine.idle());
    // A landing on frames 269-271 plays "砍技24", a later one "砍技23".
    move("砍技22", 265, M.leap(20, {{.id = "kj21", .from = 4, .to = 7, .w = 150, .h = 200, .joint = kit::Figure::Joint::Hip, .dx = 50, .dy = 60}}))
        .enters("砍技24", 273)
        .enters("砍技23", 274)
        .at(265, machine.isApplyG(false))
        .at(269, machine.setTouchFloor("砍技24", true), machine.movePercent(2, 1.5), fighter.setCross(true), carry("kj21"), trail())
        .during(270, 271, carry("kj21"))
        .at(272, machine.setTouchFloor("砍技23", true), carry("kj21"))
        .at(273, machine.stopMove(), add(C::dropSmall0), add(C::dropSmall), add(C::dropLarge), add(C::dropLarge1))
        .at(282, machine.endAct())
        .at(284, machine.idle());
    move("招1", 285, M.thrust(26, {blade("zh1", 2, 5)}))
        .at(285, trail(), machine.setSteelBody(true))
        .at(286, machine.addQi(5))
        .at(287, machine.movePercent(2, 0), machine.dampingPercent(0.1, 0))
        .at(290, effect.endShadow(), machine.setSteelBody(false))
        .at(297, trail())
        .at(307, machine.endAct())
        .at(310, machine.idle());
    move("招3", 311, M.gather(56, {{.id = "zh3", .from = 5, .to = 8, .w = 260, .h = 160, .joint = kit::Figure::Joint::Hip, .dx = 150},
                                   around("zh31", 36, 39)}))
        .at(312, machine.addQi(10))
        .at(316, effect.startShake(1, 1), carry("zh3", true, 6))
        .during(317, 346, carry("zh3", true, 6))
        .at(347, effect.shake(5, 5), effect.shine(0xFFFFFF), slow, effect.endShake())
        .at(353, machine.endAct())
        .at(366, machine.idle());
    // The counter window: frames 370-390.
    move("招2", 367, M.guard())
        .at(368, machine.addQi(5))
        .at(370, machine.setHurtAction("招21"))
        .at(391, machine.endAct())
        .at(399, machine.idle());
    move("招21", 400, M.blow(61, {around("zh2", 44, 47)}))
        .at(401, effect.dash())
        .at(402, fighter.moveToTarget(-40, std::nullopt, true))
        .at(406, effect.bisha(false))
        .at(443, effect.endBisha())
        .at(445, carry("zh2"), effect.shake(5, 5), slow, add(C::foam))
        .during(446, 447, carry("zh2"))
        .at(453, machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER), machine.opens(Slot::skill1),
            machine.opens(Slot::skill2, "砍技21"), machine.opens(Slot::zhao1), machine.opens(Slot::zhao3))
        .at(457, machine.endAct())
        .at(460, machine.idle());
    // The short lunge opened by the third chain attack's special 2.
    move("招22", 461, M.thrust(18))
        .at(462, machine.addQi(10))
        .at(468, machine.movePercent(0.8, 0), machine.dampingPercent(0.1, 0))
        .at(478, machine.idle());
    // The second throw: a zoomed close-up in a dimmed screen, the blow after it.
    move("摔2", 479, M.gather(43, {around("sh2", 27, 30)}))
        .at(480, machine.addQi(20))
        .at(484, effect.bisha(false), slow)
        .at(485, view.focusSelf(8))
        .at(504, effect.endBisha())
        .at(521, machine.idle());
}

}  // namespace waterSwordFighter
