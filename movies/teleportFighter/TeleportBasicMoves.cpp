// The teleport fighter's moves of frames 1 to 312: standing (frame 1's set-up), the walk,
// the dash that throws a kunai and blinks, the engine's jump, guard, hurt and landing
// frames, the rising air attack, the four-hit chain whose fourth hit throws the kunai
// "砍4掣星印2" teleports onto.
#include "StraightKunaiClip.h"
#include "TeleportClip.h"
#include "TeleportMoves.h"

namespace teleportFighter {

using kit::Slot;
using kit::when;
using A = TeleportMoves;

// Called once, from the constructor. A child's first argument is the instance name by which later
// steps find it in the fight.
void TeleportClip::basicMoves() {
    const kit::Child dashKunai = kit::child<StraightKunaiClip>("dashkunaimc", Straight{.shakes = false});
    // Two names tie this kunai to later frames: teleport() looks it up as "j4kunaimc", and the
    // justHit tests in 砍4掣星印2 and 砍技2 ask for the hit id "j4". Change either name in all those
    // places together.
    const kit::Child j4Kunai = kit::child<StraightKunaiClip>("j4kunaimc", Straight{.hitId = "j4"});
    const kit::Child flash = throwFlash(), away = departure(), here = arrival();

    // Frames | Script (one line a row of the table)
    move("站立", 1, A::stand()).held()
        .at(1, setUp());
    // One cycle lasts 15 frames, 14 to 28, with the walk effect at its third and twelfth.
    move("走", 14, A::walk())
        .at({16, 25}, effect.walk())
        .at(28, machine.loop("走"));
    // The dash started at 37 has to be stopped at 42. The 40 px jump falls between them, so the
    // departure flash is launched before the displacement and the arrival flash after it.
    move("瞬步", 29, A::dash())
        .at(34, machine.move(10, 0), machine.damping(0.5, 0), effect.shadow(255, 0, 0), machine.addAttacker(flash, still),
            machine.addAttacker(dashKunai, still))
        .at(37, machine.dash(2.4), machine.addAttacker(away, still))
        .at(39, fighter.moveOnce(40, 0))
        .at(42, machine.dashStop(), effect.endShadow())
        .at(43, machine.addAttacker(here, still))
        .at(47, machine.idle());
    // The engine's labels, each as long as the engine plays it: "防御" 4 frames, the stagger
    // "被打" 8, "击飞_落" 3.
    move("起跳", 48, A::crouch()).held();
    move("跳", 49, A::tuck()).held();
    move("跳中", 50, A::tuck()).held();
    move("落", 51, A::fall()).held();
    move("防御", 52, A::guard()).held();
    move("防御恢复", 56, A::guard()).held();
    move("被打", 57, A::hurt()).held();
    move("击飞", 65, A::hurt()).held();
    move("击飞_落", 66, A::hurt()).held();
    move("击飞_弹", 69, A::lying()).held();
    move("击飞_倒", 70, A::lying()).held();
    move("落地", 71, A::landing())
        .at(78, machine.idle());
    // Gravity is off from 84 to 101, so the two pushes carry the fighter up without a fall between
    // them; it must be back on before idle.
    move("跳砍", 79, A::airAttack())
        .at(84, machine.isApplyG(false), fighter.setDirectToTarget())
        .at(86, machine.move(8, -3), machine.damping(0.5, 0.5))
        .at(88, effect.shadow(0, 0, 0))
        .at(93, machine.move(8, -5), machine.damping(0.5, 0.5))
        .at(98, effect.endShadow())
        .at(99, machine.opens(Slot::skillAIR, "跳砍纽跳招"), machine.opens(Slot::bishaAIR),
            when(computer(), when(fighter.justHit("kj2"), machine.gotoAndPlay("跳砍纽跳招"))))
        .at(101, machine.isApplyG(true))
        .at(104, machine.idle());
    // The next hit can follow from 234 until idle at 239, a window of five frames; the later cuts
    // chain the same way.
    move("砍1", 222, A::cut1())
        .at(225, when(fighter.justHit("u"), fighter.setDirectToTarget()))
        .at(227, machine.move(4, 0), machine.damping(0.5, 0))
        .at(234, machine.opens(Slot::attack, "砍2"))
        .at(239, machine.idle());
    move("砍2", 240, A::cut2())
        .at(247, machine.move(8, 0), machine.damping(0.7, 0))
        .at(254, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill2), machine.opens(Slot::zhao2), machine.opens(Slot::zhao1),
            machine.opens(Slot::dash))
        .at(259, machine.idle());
    // The facing from the keys is set first, so a turn to the target overrides it. At 267 an
    // opponent from 20 px behind to 60 px ahead is closed on directly; with one at 61 px the
    // fighter just jumps 60 px forward.
    move("砍3", 260, A::cut3())
        .at(262, keysTurn(), when(computer(), fighter.setDirectToTarget()), when(fighter.justHit("su22"), fighter.setDirectToTarget()),
            effect.shadow(255, 120, 0))
        .at(264, machine.move(8, 0), machine.damping(0.6, 0))
        .at(265, machine.addAttacker(away, still))
        .at(267, kit::either(fighter.targetInRange({{-20, 60}}, {{-999, 999}}), fighter.moveToTarget(-30, std::nullopt, false),
                             fighter.moveOnce(60, 0)))
        .at(268, machine.move(12, 0), machine.damping(0.5, 0), machine.addAttacker(here, still))
        .at(276, machine.opens(Slot::skill1), machine.opens(Slot::attack, "砍4"), effect.endShadow())
        .at(282, machine.opens(Slot::skill2))
        .at(288, machine.idle());
    // The energy test at 305 must match the 20 that 砍4掣星印2 spends at 316: with 19 the follow-up
    // stays unopened, with 20 it opens on both slots.
    move("砍4", 289, A::cut4())
        .at(291, keysTurn(), when(computer(), fighter.setDirectToTarget()))
        .at(293, effect.jump())
        .at(297, machine.move(-12, 0), machine.damping(0.5, 0))
        .at(299, machine.addAttacker(flash, still), machine.addAttacker(j4Kunai, still))
        .at(305, when(hasEnergy(20), machine.opens(Slot::attack, "砍4掣星印2"), machine.opens(Slot::zhao1, "砍4掣星印2")))
        .at(307, machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER, "超必杀纽带"), machine.stopMove())
        .at(310, machine.endAct())
        .at(312, machine.idle());
    // The energy goes at 316, before the kunai is looked up at 320. If the kunai has left the
    // fight by then, the fighter stays where it is and the remaining frames still play.
    move("砍4掣星印2", 313, A::blink())
        .at(316, useEnergy(20), machine.stopMove(), effect.slowDown(0.1), machine.addAttacker(away, still))
        .at(320, teleport("j4kunaimc", Onto::AcrossOnly))
        .at(321, machine.addAttacker(here, still))
        .at(323, when(computer(), when(fighter.justHit("j4"), machine.gotoAndPlay("砍技2"))), machine.opens(Slot::skill2),
            machine.opens(Slot::attack, "砍5"), machine.opens(Slot::bishaUP))
        .at(326, machine.idle());
}

}  // namespace teleportFighter
