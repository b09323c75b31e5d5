// The teleport fighter's super (frames 691 to 899): the armoured run "必杀" steered by the
// keys, during which the skill key throws the super's kunai and teleports onto it (the
// clip's `imarkwarp` chain); the strike "必杀触发" when the run reaches the opponent or
// attack is pressed; the teleport's second stage "掣星印二段", which splits the ground and
// carries the opponent when its first hit lands.
#include "CrackClip.h"
#include "EffectClip.h"
#include "HitBox.h"
#include "TeleportClip.h"
#include "TeleportLook.h"
#include "TeleportMoves.h"

namespace teleportFighter {

using kit::Slot;
using kit::when;
using A = TeleportMoves;

// The strike effect `ibstxmc` of the supers' last blows: a picture without a script.
kit::Child TeleportClip::blowFlash() {
    return kit::child<kit::EffectClip>("ibstxmc", kit::Effect::marked({.mark = kit::Mark::Kind::Blast, .size = 120, .frames = 16},
                                                                       TeleportLook::warpColor))
        .at(70, -70);
}

void TeleportClip::superMoves() {
    const kit::Child crack1 = kit::child<CrackClip>("ldmc", true), crack2 = kit::child<CrackClip>("ldmc2", false);
    const kit::Child away = departure(), here = arrival(), blow = blowFlash();
    const kit::Launch falling{.gravity = true};
    const auto runFrame = [this] { return seq(when(computer(), fighter.setDirectToTarget()), run(), keysTurn()); };

    // Frames | Script (one line a row of the table)
    move("必杀", 691, A::superRun())
        .at(708, effect.bisha(false, ""))
        .at(726, when(computer(), fighter.setDirectToTarget()), [this] { runSpeed = 1.5; }, machine.setHitTarget("icheck", "必杀触发"),
            machine.opens(Slot::attack, "必杀触发"), registersThrow(), machine.setSteelBody(true), run(), keysTurn(), effect.endBisha(),
            effect.shadow(0, 50, 255))
        .during(727, 764, runFrame())
        .at({730, 736, 742, 748, 754, 760}, effect.walk())
        .at(765, machine.setSteelBody(false), machine.endAct(), machine.dampingPercent(0.15, 0))
        .at(774, machine.idle());
    move("必杀触发", 775, A::superStrike())
        .at(777, machine.setSteelBody(false), machine.move(15, 0), machine.damping(1, 0), effect.dash())
        .at(781, effect.shake(2, 2), effect.startShake(1, 1))
        .at(785, machine.move(1, 0))
        .at(809, machine.damping(0.1, 0))
        .at(813, effect.endShake(), effect.shake(2, 3), effect.shine(0xFFFFFF), effect.slowDown(0.2), machine.addAttacker(blow, still))
        .at(822, machine.endAct())
        .at(824, machine.idle());
    move("掣星印二段", 825, A::secondStage()).enters("掣星印二段结束", 843).enters("掣星印二段落地", 888)
        .at(827, machine.isApplyG(false), keysTurnedBack(), fighter.setCross(true), machine.setSteelBody(false), machine.endAct(),
            machine.move(-6, -6), machine.damping(0.5, 0.5), effect.shine(0xFFFFFF), effect.slowDown(0.5))
        .at(833, machine.removeAttacker("ldmc"), machine.addAttacker(crack1, falling), machine.addAttacker(crack2, falling))
        .at(838, when(machine.hasAttacker("ldmc"), when(machine.hasAttacker("ldmc2"), machine.sendAttacker("ldmc", "touchFloor"),
                                                        machine.sendAttacker("ldmc2", "touchFloor"))))
        .at(842, kit::either(fighter.justHit("i2bs1"), machine.moveTarget({.followmc = "move", .speed = 5, .speedY = 0}),
                             machine.gotoAndPlay("掣星印二段结束")),
            machine.move(0, 0.5))
        .at(866, machine.damping(0, 0.1))
        .at(870, effect.endShake(), machine.addAttacker(blow, still))
        .at(884, machine.addAttacker(away, still))
        .at(887, machine.setTouchFloor("掣星印二段落地", true), fighter.moveOnce(30, 50))
        .at(890, machine.addAttacker(here, still))
        .at(899, machine.idle());
    place(726, 764, "icheck", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{0, -110, 40, 100}); });
}

}  // namespace teleportFighter
