#include "KelvoSecondClip.h"

#include "KelvoLook.h"

namespace twoFormStopFighter {

using kit::Slot;
using L = KelvoLook;

KelvoSecondClip::KelvoSecondClip()
    : KelvoClip(lastMoveFrame + engineFrames, L::second(), L::violetColor) {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at({1, 2}, effect.endBisha())
        .at(17, kit::when(view.onScreen(), view.thirdChildShown()));
    move("走", 20, M.walk())
        .at({26, 38}, effect.walk())
        .at(41, machine.loop("走"));
    move("瞬步", 44, M.dash())
        .at(44, machine.dash(18), machine.reopens(Slot::bisha), machine.reopens(Slot::bishaUP), machine.reopens(Slot::bishaSUPER),
            effect.dash())
        .at(46, machine.dashStop())
        .at(51, machine.idle());
    // The teleport past the opponent.
    move("招1", 211, M.dash())
        .at(212, fighter.moveToTarget(40, std::nullopt, false), effect.dash())
        .at(215, fighter.setDirectToTarget())
        .at(218, effect.shake(6, 0))
        .at(228, machine.idle());
    // The movie's BAKACNA_77 as "TEO".
    move("招3", 267, M.gather(18))
        .at(273, machine.addAttacker(linkedAs("TEO", "BAKACNA_77"), here))
        .at(285, machine.idle());
    // The switch back: the first form in neutral, without its intro.
    move("必杀", 770, M.gather(25))
        .at(785, toForm(2))
        .at(795, machine.idle());
    move("开场", 1740, M.intro())
        .at(1796, effect.endWanKai())
        .at(1797, machine.idle());
    // The win and the lose hold their last frame.
    move("胜利", 1798, M.win())
        .at(1873, machine.stop());
    move("失败", 1874, M.lose())
        .at(1894, machine.stop());
    // The transformation finds no form after this one: the root stays, and the next frame
    // ends the transformation screen, which would otherwise hold the fight.
    move("万解", 1910, M.gather(137))
        .at(1910, effect.startWanKai("岚生3"))
        .at(1932, effect.shine(16776960), effect.startShake(0, 3))
        .at(2047, fighter.doWanKai())
        .at(2048, effect.endWanKai(), machine.idle());
    engineLabels(lastMoveFrame + 1);
}

}  // namespace twoFormStopFighter
