// The teleport fighter's frames 327 to 439: the leaping fifth hit "砍5" with its airborne
// loop and landing, the dash slash "砍技1" with its branch on contact "砍技1命中", and the
// teleport slash "砍技2" with its branch on contact "砍技2触发", which teleports through the
// mark or onto a close opponent.
#include "HitBox.h"
#include "TeleportClip.h"
#include "TeleportMoves.h"

namespace teleportFighter {

using kit::Slot;
using kit::when;
using A = TeleportMoves;

void TeleportClip::attackSkills() {
    const kit::Child away = departure(), here = arrival();

    // Frames | Script (one line a row of the table)
    move("砍5", 327, A::leapCut()).enters("砍5循环", 344).enters("砍5落地", 348)
        .at(331, fighter.setDirectToTarget(), machine.isApplyG(false),
            when(fighter.justHit("kunai"), fighter.moveToTarget(-50, std::nullopt, false)))
        .at(333, machine.move(24, -7), machine.damping(0.5, 0.5), effect.jump(), effect.shadow(255, 120, 0))
        .at(339, machine.isApplyG(true))
        .at(343, machine.setTouchFloor("砍5落地", true))
        .at(347, machine.gotoAndPlay("砍5循环"))
        .at(355, machine.idle());
    move("砍技1", 380, A::dashSlash()).enters("砍技1命中", 400)
        .at(380, effect.shadow(0, 50, 255))
        .at(381, machine.addQi(5))
        .at(384, machine.setHitTarget("sjcheck", "砍技1命中"))
        .at(385, keysTurn(), machine.movePercent(3.2, 0), machine.dampingPercent(0.2, 0), effect.dash())
        .at(390, machine.move(8, 0), machine.damping(0.5, 0), effect.endShadow())
        .at(394, machine.move(2, 0), machine.damping(0.1, 0))
        .at(402, effect.shake(2, 2))
        .at(406, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::bisha))
        .at(414, machine.idle());
    move("砍技2", 415, A::teleportSlash()).enters("砍技2触发", 426)
        .at(417, effect.dash())
        .at(419, machine.setHitTarget("wjcheck", "砍技2触发"), when(fighter.justHit("j4"), fighter.setDirectToTarget()), machine.addQi(5),
            when(computer(), fighter.setDirectToTarget()), machine.move(12, 0), machine.damping(0.5, 0), effect.dash(),
            effect.shadow(255, 255, 255))
        .at(420, machine.addAttacker(away, still))
        .at(422, kit::either(markReady(), seq(sendMark("cd循环"), fighter.moveToTarget(-30, 0, false)),
                             kit::either(fighter.targetInRange({{-50, 70}}, {{-999, 999}}), fighter.moveToTarget(-30, std::nullopt, false),
                                         fighter.moveOnce(70, 0))))
        .at(423, effect.endShadow(), machine.addAttacker(here, still))
        .at(424, machine.move(8, 0), machine.damping(0.5, 0))
        .at(426, when(fighter.justHit("wj1"), fighter.targetHittable()), effect.shake(1, 1))
        .at(431, machine.opens(Slot::zhao3), machine.opens(Slot::zhao2), machine.stopMove())
        .at(439, machine.idle());
    place(384, 399, "sjcheck", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{0, -100, 20, 90}); });
    place(419, 425, "wjcheck", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{0, -110, 30, 100}); });
}

}  // namespace teleportFighter
