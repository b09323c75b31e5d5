// The beam fighter's specials and rushes: the dash palm that turns into "sb" on contact,
// its follow-ups, the rising catch and its air dash, the light orb, the clone call, the
// catching rush "su2" that hands over to "su3" by the redirect, the clone rush and the
// throw, and the rising catches "su3" and "su3zx" at the end of the timeline.
#include "BeamClip.h"
#include "BeamClips.h"
#include "BeamLook.h"

namespace beamFighter {

using kit::Slot;
using C = BeamClips;

void BeamClip::specials() {
    // Frames | Script
    move("砍技1", 263, M.thrust(36, {box.palms("kj1", 24, 27, 130, 120)}))
        .at(284, machine.addQi(10))
        .at(286, effect.dash())
        .at(287, machine.move(20, 0), machine.setHitTarget("atm1", "sb"), effect.shadow(100, 100, 150))
        .at(288, effect.hitFloor(0))
        .at(289, machine.opens(Slot::dash, "瞬步2"))
        .at(299, machine.idle(), machine.stopMove());
    hitBox("atm1", 287, 298, {0, -120, 70, 120});
    move("sb", 300, M.blow(12, {box.palms("kj1atm", 1, 4)}))
        .at(300, effect.shadow(100, 100, 150), shine())
        .at(308, machine.opens(Slot::skill1, "sb2"))
        .at(312, machine.idle());
    move("sb2", 313, M.thrust(14, {box.fist("kj2atm", 3, 5), box.palms("sb2atm", 5, 8)}))
        .at(317, fighter.moveOnce(10, 0))
        .at(318, shine())
        .at(327, machine.idle());
    // The rising catch; the back dash's skill 2 enters it at "砍几22", just before the rise.
    move("砍技2", 328, M.gather(41, {box.palms("kj3atm", 16, 19)}))
        .enters("砍几22", 344)
        .at(348, effect.shadow(255, 1, 100), machine.setAirMove(true), catchIn({-50, 50}, {-100, 100}), effect.jump(), effect.dash(),
            machine.addQi(10))
        .at(349, machine.move(0, -25))
        .at(363, machine.opens(Slot::skill2, "瞬步22"), machine.opens(Slot::jump, "起飞1"))
        .at(366, machine.stopMove())
        .at(369, machine.idle());
    hitBox("move_mc", 348, 369, followPoint);
    move("起飞1", 370, M.leap(19, {box.foot("wi1atm", 8, 11, 120, 110)}))
        .enters("起飞2", 372)
        .at(373, effect.dash(), machine.dash(3), machine.addQi(10), shine(2))
        .at(376, catchIn({-50, 50}, {-100, 100}))
        .at(377, machine.dashStop(), view.cameraX(450))
        .at(378, shine(2), effect.shake(2, 2), fighter.moveOnce(5, -10), machine.isApplyG(false))
        .at(389, machine.idle());
    hitBox("move_mc", 376, 389, followPoint);
    move("招1", 390, M.thrust(28))
        .at(391, machine.addQi(5))
        .at(396, shine(), machine.fire(C::orb, {.x = kit::Speed{.start = 25, .hit = 3}, .y = kit::Speed{}, .hold = 2, .hits = 1, .hp = 100}))
        .at(409, machine.endAct())
        .at(418, machine.idle());
    // With `j` at 3 the special slot opens at once with "su3zx"; else frame 453 opens "su2".
    move("招2", 419, M.gather(40))
        .at(419, kit::when(j.is(3), machine.opens(Slot::zhao2, "su3zx")))
        .at(420, machine.addQi(10), machine.addQi(10))
        .at(425, machine.opens(Slot::dash, "瞬步2"))
        .at(429, effect.startShake(1, 1), shine(), launch(C::callClone))
        .at(441, machine.endAct())
        .at(453, machine.opens(Slot::zhao2, "su2"))
        .at(457, effect.endShake())
        .at(459, machine.idle());
}

void BeamClip::rushes() {
    // Frames | Script. Frame 471 puts `zx` to 2: the redirect starts "su3" on the next stage
    // frame, leaving `j` at 3.
    move("su2", 460, M.thrust(27, {box.palms("su222atm", 2, 3), box.fist("su2atm", 4, 7), box.palms("su22atm", 18, 21)}))
        .at(460, effect.shadow(100, 100, 150), j.set(2), machine.setMove(), j.set(2), machine.setMove(),
            machine.addQi(10))
        .at(461, effect.shadow(100, 100, 150), j.set(0), machine.endAct(), catchIn({-50, 150}, {0, 0}))
        .at(464, fighter.moveOnce(50, 0))
        .at(465, effect.shake(3, 3))
        .at(469, machine.opens(Slot::zhao2, "su3"))
        .at(471, j.set(3), machine.setMove(), zx.set(2), machine.setMove(), machine.addQi(10))
        .at(472, j.set(0), machine.endAct())
        .at(477, catchIn({-150, 150}, {-50, 50}))
        .at(478, fighter.moveOnce(50, 0))
        .at(479, effect.shake(3, 3), shine())
        .at(480, machine.opens(Slot::skill2))
        .at(483, machine.opens(Slot::skill1))
        .at(487, machine.idle());
    hitBox("move_mc", 461, 487, followPoint);
    move("招3", 488, M.gather(48))
        .at(497, machine.addQi(5), machine.addQi(10))
        .at(508, effect.shake(5, 5), shine(5), launch(C::rushClone))
        .at(529, machine.endAct())
        .at(536, machine.idle());
    move("摔1", 537, M.thrust(41, {box.palms("sh1atm", 3, 5), box.around("sh12atm", 11, 14)}))
        .at(538, machine.addQi(10), machine.addQi(10))
        .at(552, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::skill2))
        .at(578, machine.idle());
    move("砍2zx", 579, M.blow(8, {box.foot("kuatm", 2, 5, 110, 90)}))
        .at(587, machine.idle());

    // The back dash that leads into "su3", and the two rising catches.
    move("瞬步22", 1587, M.dash())
        .at(1587, effect.endShake(), effect.shadow(255, 1, 100), effect.shadow(255, 1, 100), effect.dash())
        .at(1588, machine.dash(-3), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.shadow(255, 0, 0), effect.dash(), machine.isApplyG(false), machine.addQi(10))
        .at(1596, machine.opens(Slot::skill2, "砍几22"))
        .at(1598, machine.idle());
    move("su3", 1599, M.leap(24, {box.palms("su22atm", 5, 8)}))
        .at(1599, machine.dashStop())
        .at(1600, zx.set(1))
        .at(1602, effect.shadow(255, 1, 100), machine.setAirMove(true), catchIn({-50, 50}, {-50, 20}), effect.jump(), effect.dash(),
            machine.addQi(10), shine(2))
        .at(1603, machine.move(0, -25))
        .at(1617, machine.opens(Slot::skill2, "瞬步22"), machine.opens(Slot::jump, "起飞2"))
        .at(1620, machine.stopMove())
        .at(1623, machine.idle());
    hitBox("move_mc", 1602, 1623, followPoint);
    move("su3zx", 1624, M.leap(23, {box.palms("su2atm", 4, 7)}))
        .at(1626, effect.shadow(255, 1, 100), machine.setAirMove(true), catchIn({-50, 50}, {-50, 20}), machine.addQi(10), effect.jump(),
            effect.dash(), shine(2))
        .at(1627, machine.move(0, -25))
        .at(1641, machine.opens(Slot::skill2, "瞬步22"))
        .at(1644, machine.stopMove())
        .at(1647, machine.idle());
    hitBox("move_mc", 1626, 1647, followPoint);
}

}  // namespace beamFighter
