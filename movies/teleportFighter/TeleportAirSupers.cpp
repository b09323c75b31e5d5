// The teleport fighter's air super and rising super (frames 900 to 1131): "空中必杀" leaves
// its strike clip where it stands and blinks the fighter about it in nine jumps before a
// last dash; "上必杀" dashes, and when its hit launches the opponent its second stage
// "上必杀二段" throws a kunai up at it and runs on into the third, "上必杀二段掣星印", which
// teleports above the kunai and strikes, carrying the opponent when its first blow lands.
#include "AimedKunaiClip.h"
#include "StrikeClip.h"
#include "TeleportClip.h"
#include "TeleportMoves.h"

namespace teleportFighter {

using kit::when;
using A = TeleportMoves;

void TeleportClip::airSupers() {
    const kit::Child strike = kit::child<StrikeClip>("wimc");
    const kit::Child upKunai = kit::child<AimedKunaiClip>("wikunaimc", Aim{.speed = 30, .offset = -7, .min = 100, .max = 170,
                                                                           .hitId = "wibs2", .crossMapOn = 1, .flight = Flight::Rise})
                                   .at(30, -70);
    const kit::Child flash = throwFlash(), away = departure(), here = arrival(), blow = blowFlash();

    // Frames | Script (one line a row of the table)
    move("空中必杀", 900, A::airSuper())
        .at(906, effect.bisha(false, ""))
        .at(923, effect.endBisha())
        .at(925, machine.move(-12, -6), machine.damping(0.4, 0.4), machine.isApplyG(false), machine.addAttacker(strike, still))
        .at(934, machine.addAttacker(away, still))
        .at(940, fighter.moveOnce(300, 0), effect.shake(1, 1))
        .at(945, fighter.moveOnce(-80, -80), effect.shake(1, 1))
        .at(950, fighter.moveOnce(-10, 100), effect.shake(1, 1))
        .at(955, fighter.moveOnce(80, -90), effect.shake(1, 1))
        .at(960, fighter.moveOnce(-120, 50), effect.shake(1, 1))
        .at(965, fighter.moveOnce(140, 55), effect.shake(1, 1))
        .at(970, fighter.moveOnce(-140, -20), effect.shake(1, 1))
        .at(975, fighter.moveOnce(50, -20), effect.shake(1, 1))
        .at(980, fighter.moveOnce(-100, 20))
        .at(981, effect.slowDown(0.2))
        .at(985, machine.move(45, 0), machine.damping(1.9, 0), fighter.setCross(true), effect.shadow(255, 120, 0))
        .at(987, effect.shake(3, 3), effect.shine(0xFFFFFF))
        .at(1003, machine.idle());
    move("上必杀", 1004, A::risingDash())
        .at(1010, effect.bisha(false, ""))
        .at(1028, effect.endBisha())
        .at(1030, machine.movePercent(5, 0), machine.dampingPercent(0.3, 0), effect.dash(), effect.shake(3, 3), effect.shine(0xFFFFFF),
            effect.shadow(255, 120, 0))
        .at(1039, when(fighter.justHit("wibs1"), machine.gotoAndPlay("上必杀二段")))
        .at(1053, machine.idle());
    // The second stage runs on into the third when its kunai misses.
    move("上必杀二段", 1054, A::risingStages()).enters("上必杀二段掣星印", 1076)
        .at(1057, fighter.setDirectToTarget(), effect.jump())
        .at(1061, machine.move(-12, 0), machine.damping(0.5, 0))
        .at(1063, machine.addAttacker(flash, still), machine.addAttacker(upKunai, still))
        .during(1065, 1075, when(fighter.justHit("wibs2"), machine.gotoAndPlay("上必杀二段掣星印")))
        .at(1076, useEnergy(20), machine.addAttacker(away, still))
        .at(1080, teleport("wikunaimc", Onto::Above25))
        .at(1081, machine.isApplyG(false), fighter.setDirectToTarget(), effect.shine(0xFFFFFF), effect.slowDown(0.3),
            effect.shadow(0, 80, 255), machine.addAttacker(here, still))
        .at(1085, machine.move(8, 4), machine.damping(0.5, 0.5))
        .at(1087, effect.shake(2, 2), effect.startShake(1, 1), fighter.setCross(true))
        .at(1091, when(fighter.justHit("wibs3"), machine.moveTarget({.followmc = "move", .speed = 2})), machine.move(1, 0.5),
            effect.endShadow())
        .at(1115, machine.damping(0, 0.1))
        .at(1119, effect.endShake(), effect.shake(2, 3), effect.shine(0xFFFFFF), effect.slowDown(0.2), machine.addAttacker(blow, still))
        .at(1131, machine.idle());
}

}  // namespace teleportFighter
