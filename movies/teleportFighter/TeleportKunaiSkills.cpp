// The teleport fighter's kunai skills: "招1" throws a kunai straight ahead and may teleport
// 30 px below it ("招1掣星印"), which starts the teleport cool-down; "招3" throws one at the
// opponent from a high hop and may teleport onto it ("招3掣星印"), leaving the fighter
// hovering with the enhanced air skill ready (frames 440 to 482 and 585 to 643).
#include "AimedKunaiClip.h"
#include "SkillKunaiClip.h"
#include "TeleportClip.h"
#include "TeleportMoves.h"
#include "WarpCoolDownClip.h"

namespace teleportFighter {

using kit::Slot;
using kit::when;
using A = TeleportMoves;

void TeleportClip::kunaiSkills() {
    const kit::Child straight = kit::child<SkillKunaiClip>("ukunaimc").at(30, -60);
    const kit::Child rising = kit::child<AimedKunaiClip>("wukunaimc", Aim{.speed = 31, .offset = -7, .min = 100, .max = 160,
                                                                          .hitId = "wu", .crossMapOn = 1, .flight = Flight::Hang})
                                  .at(30, -70);
    const kit::Child coolDown = kit::child<WarpCoolDownClip>("markwarpCD");
    const kit::Child flash = throwFlash(), away = departure(), here = arrival();
    const auto offerRising = [this] {
        return seq(machine.opens(Slot::zhao1, "招3掣星印"), machine.opens(Slot::zhao3, "招3掣星印"), machine.opens(Slot::attack, "招3掣星印"));
    };

    // Frames | Script (one line a row of the table)
    move("招1", 440, A::skillThrow())
        .at(445, when(fighter.justHit("kunai"), fighter.setDirectToTarget()))
        .at(447, machine.move(-8, 0), machine.damping(0.5, 0), effect.jump())
        .at(448, voice(20, moveVoices(), 0.8))
        .at(450, machine.sendAttacker("ukunaimc", "end"))
        .at(451, machine.move(-10, 0), machine.damping(0.5, 0), machine.addAttacker(flash, still), machine.addAttacker(straight, still))
        .during(452, 466, when(hasEnergy(20), machine.opens(Slot::zhao1, "招1掣星印"),
                               when(computer(), when(fighter.justHit("u"), machine.gotoAndPlay("招1掣星印")))))
        .at(467, machine.idle());
    move("招1掣星印", 468, A::blink()).enters("招1掣星印落地", 479)
        .at(470, useEnergy(20), machine.addAttacker(away, still))
        .at(474, teleport("ukunaimc", Onto::Below30), machine.addAttacker(coolDown, still))
        .at(475, machine.setTouchFloor("招1掣星印落地", true), machine.addAttacker(here, still))
        .at(478, machine.opens(Slot::zhao2, "招2纽带"))
        .at(482, machine.idle());
    move("招3", 585, A::risingThrow()).enters("招3落地", 625)
        .at(608, machine.move(-12, -6), machine.damping(0.5, 0.5), effect.jump())
        .at(609, machine.addQi(5))
        .at(615, machine.addAttacker(flash, still), machine.addAttacker(rising, still))
        .at(616, offerRising())
        .at(619, machine.setTouchFloor("招3落地", true))
        .at(623, offerRising(), machine.opens(Slot::zhao2))
        .at(630, machine.idle());
    move("招3掣星印", 631, A::blink())
        .at(634, useEnergy(20), machine.addAttacker(away, still))
        .at(638, teleport("wukunaimc"))
        .at(639, machine.isApplyG(false), machine.setAirMove(true), qh.set(1), machine.opens(Slot::attackAIR), machine.opens(Slot::skillAIR),
            machine.move(0, 1), machine.damping(0, 0.1), machine.addAttacker(here, still))
        .at(643, machine.idle());
}

}  // namespace teleportFighter
