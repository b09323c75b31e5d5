// The pinning fighter's skills and specials: the throws, the dashing skill with its contact
// follow-up, the dimmed hold, the call and recall of the double, the air skill, the spin
// that carries the opponent, the second special, the hold thrown after the second throw,
// and the three moves the double forces on the third special.
#include "PinningClip.h"
#include "rt/Sprite.h"

namespace pinningFighter {

using kit::Slot;
using S = kit::MoveSketch;

void PinningClip::skills() {
    // The spin's hits hold the opponent: each test that finds it hurt by one carries it on
    // the anchor afresh.
    const kit::Test spinHolds = [a = fighter.justHit("zh311"), b = fighter.justHit("zh312")] { return a() || b(); };
    const kit::Step carry = kit::when(spinHolds, machine.moveTarget({.followmc = "wuyong"}));

    // Frames | Script (one line a row of the table)
    move("摔1", 242, M.thrust(36, {S::body("sh1atm", 10, 12, 110, 130), S::hand("sh12atm", 16, 19, 120, 110)}))
        .at(247, machine.addQi(10))
        .at(250, gravity(false))
        .at(251, placeAt(-50, 0))
        .at(258, shine())
        .at(268, machine.opens(Slot::attack, "砍1"), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bisha),
            machine.opens(Slot::bishaSUPER), machine.opens(Slot::dash))
        .at(278, gravity(true), machine.idle());
    move("砍技2", 279, M.thrust(46))
        .at(286, machine.addQi(5))
        .at(290, machine.setHitTarget("kj20atm", "砍技22"), machine.movePercent(0.5, 0), trail())
        .at(291, machine.movePercent(1, 0))
        .at(292, machine.movePercent(2, 0))
        .at(293, machine.movePercent(3, 0))
        .at(305, machine.movePercent(1, 0))
        .at(306, machine.movePercent(0.5, 0))
        .at(307, machine.movePercent(0.25, 0))
        .at(308, machine.stopMove())
        .at(310, fighter.setDirectToTarget())
        .at(311, machine.opens(Slot::attack, "砍1"), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3),
            machine.opens(Slot::bisha, "隐藏大招"), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER), endTrail())
        .at(313, machine.opens(Slot::dash))
        .at(325, machine.idle());
    // The contact checker ahead of the dashing body; it maps to no attack.
    hitBox("kj20atm", 290, 308, {0, -130, 90, 130});
    move("必杀", 326, M.gather(46))
        .at(333, effect.bisha(false))
        .at(364, launchHold())
        .at(365, effect.endBisha(), fighter.moveOnce(-350, 0))
        .at(371, machine.idle());
    move("招1", 380, M.gather(28))
        .at(389, kit::when(twinPresent(), machine.gotoAndPlay("收回分身")), effect.endBisha())
        .at(393, kit::unless(twinPresent(), launchTwin()))
        .at(403, machine.opens(Slot::zhao2), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(407, machine.idle());
    move("跳招", 408, M.leap(22, {S::hand("zh2atm", 6, 9, 160, 220)}))
        .at(411, gravity(false))
        .at(412, machine.addQi(5))
        .at(413, shine())
        .at(429, machine.idle());
    move("招3", 440, M.gather(63, {S::body("zh311atm", 10, 25, 220, 140), S::body("zh312atm", 26, 45, 220, 140),
                                   S::hand("zh321atm", 48, 51, 130, 120), S::hand("zh322atm", 53, 56, 130, 120)}))
        .at(446, machine.addQi(10))
        .at({453, 457, 461, 465, 469, 473, 477, 481, 485}, carry)
        .at(502, machine.idle());
    // The spin strikes on through its hold, once each 4 ticks, as often as the carry tests it.
    repeats("zh311atm", 4);
    repeats("zh312atm", 5);
    // The carry anchor, ahead of the spinning hands.
    place(440, 502, "wuyong", [] { return rt::make<rt::Sprite>(); }).at(60, 0);
    move("招2", 503, M.blow(27, {S::hand("zh2atm", 15, 18, 200, 120)}))
        .at(512, machine.addQi(10))
        .at(518, shine())
        .at(529, machine.idle());
    move("摔2", 530, M.thrust(17, {S::body("sh2atm", 6, 9, 110, 130)}))
        .at(540, machine.addQi(10))
        .at(546, launchHold(), machine.idle());

    // Forced by the double on "招3": the short and the held form.
    move("招3改短按", 1728, M.thrust(15))
        .at(1729, machine.endAct())
        .at(1742, machine.idle());
    move("招3改长按", 1743, M.thrust(15))
        .at(1744, machine.endAct())
        .at(1757, machine.idle());
    move("招3改", 1758, M.gather(3))
        .at(1760, machine.opens(Slot::zhao3, "招3改长按"), machine.gotoAndPlay("招3改短按"));
}

}  // namespace pinningFighter
