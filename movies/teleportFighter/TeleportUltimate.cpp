// The teleport fighter's ultimate (frames 1132 to 1311): "超必杀" turns into the death seal
// once, when the fighter is badly beaten; else it teleports up to the opponent (through the
// ready mark, onto a close one, or 250 px on), sends its clone, scatters seven kunai and
// teleports from the seventh to the first, a trail before each; when the last blow
// "sibs2" hurts, the finisher "超必杀命中" closes in on the opponent and carries it.
#include "AimedKunaiClip.h"
#include "CloneGrabClip.h"
#include "TeleportClip.h"
#include "TeleportMoves.h"
#include "rt/ScriptError.h"

namespace teleportFighter {

using kit::when;
using A = TeleportMoves;

namespace {

// The spread's members: speed, offset and its frames S, R and L.
kit::Child spreadKunai(int n, double speed, double offset, int hangOn, int turnOn, int landOn) {
    return kit::child<AimedKunaiClip>("sikunaimc" + std::to_string(n),
                                      Aim{.speed = speed, .offset = offset, .min = 0, .max = 360, .hitId = "sibs0", .group = true, .crossMapOn = 1,
                                          .flight = Flight::Spread, .hangOn = hangOn, .turnOn = turnOn, .landOn = landOn})
        .at(20, -90);
}

}  // namespace

kit::Step TeleportClip::sealTest() {
    const kit::Step takeHp = [this] {
        auto self = selfMain();
        auto opponent = target();
        if (!self || !opponent) throw rt::ScriptError(className() + ": no fighters for the seal test");
        selfhp = self->get("hp").toNumber();
        targethp = opponent->get("hp").toNumber();
    };
    const kit::Test beaten = [this] { return selfhp <= 400 && targethp / selfhp >= 2; };
    return seq(takeHp, when(beaten, when(sealReady.on(), sealReady.set(false), machine.gotoAndPlay("魂锁归寂"))));
}

void TeleportClip::ultimateMoves() {
    const kit::Child clone = kit::child<CloneGrabClip>("fenshinmc").at(30, 0);
    const kit::Child k1 = spreadKunai(1, 30, 10, 15, 40, 61), k2 = spreadKunai(2, 25, 15, 15, 40, 61),
                     k3 = spreadKunai(3, 17, -3, 15, 40, 61), k4 = spreadKunai(4, 20, 8, 16, 30, 61),
                     k5 = spreadKunai(5, 12, 10, 16, 30, 62), k6 = spreadKunai(6, 7, -5, 16, 30, 64),
                     k7 = spreadKunai(7, 25, -5, 16, 30, 64);
    const kit::Child trail = trailTo({{1188, "sikunaimc7"}, {1193, "sikunaimc6"}, {1198, "sikunaimc5"}, {1203, "sikunaimc4"},
                                      {1208, "sikunaimc3"}, {1213, "sikunaimc2"}, {1218, "sikunaimc1"}});
    const kit::Child away = departure(), here = arrival(), blow = blowFlash();
    const kit::Test bySibs3 = [a = fighter.justHit("sibs31"), b = fighter.justHit("sibs32")] { return a() || b(); };
    const kit::Step reopen = when(fighter.justHit("sibs4"), fighter.targetHittable());

    // The seven kunai strike with one hit, each once; the finisher's sibs4 strikes on each
    // frame that reopens the opponent (1271 to 1289, every third) and on 1291.
    repeats("sibs0", 7);
    repeats("sibs4", 8);

    // Frames | Script (one line a row of the table)
    move("超必杀", 1132, A::ultimate()).enters("超必杀纽带", 1135)
        .at(1134, sealTest())
        .at(1135, effect.bisha(true, ""))
        .at(1155, effect.endBisha())
        .at(1156, machine.move(6, 0), machine.damping(0.5, 0))
        .at(1157, machine.addAttacker(away, still))
        .at(1159, kit::either(markReady(), seq(sendMark("cd循环"), fighter.moveToTarget(-30, std::nullopt, false)),
                              kit::either(fighter.targetInRange({{0, 250}}, {{-999, 999}}), fighter.moveToTarget(-30, std::nullopt, false),
                                          fighter.moveOnce(250, 0))))
        .at(1161, machine.addAttacker(here, still))
        .at(1163, machine.move(10, 0), machine.damping(0.5, 0))
        .at(1173, fighter.setDirectToTarget(), machine.addAttacker(clone, still))
        .at(1175, machine.addAttacker(k1, still))
        .at(1176, machine.addAttacker(k2, still))
        .at(1177, machine.addAttacker(k3, still))
        .at(1178, machine.addAttacker(k4, still))
        .at(1179, machine.addAttacker(k5, still))
        .at(1180, machine.addAttacker(k6, still))
        .at(1181, machine.addAttacker(k7, still))
        .at(1185, machine.isApplyG(false), machine.addAttacker(away, still))
        .at({1188, 1193, 1198, 1203, 1208, 1213, 1218}, machine.addAttacker(trail, still))
        .at(1189, teleport("sikunaimc7"), machine.addAttacker(away, still))
        .at(1194, teleport("sikunaimc6"), machine.addAttacker(away, still))
        .at(1199, teleport("sikunaimc5"), machine.addAttacker(away, still))
        .at(1204, teleport("sikunaimc4"), machine.addAttacker(away, still))
        .at(1209, teleport("sikunaimc3"), machine.addAttacker(away, still))
        .at(1214, teleport("sikunaimc2"), machine.addAttacker(away, still))
        .at(1219, teleport("sikunaimc1"), when(fighter.justHit("sibs2"), fighter.moveToTarget(120, 0, true)))
        .at(1220, machine.addAttacker(away, still))
        .at(1221, kit::either(fighter.justHit("sibs2"), machine.gotoAndPlay("超必杀命中"), machine.idle()));
    move("超必杀命中", 1222, A::finisher()).enters("超必杀落地", 1306)
        .at(1227, fighter.setDirectToTarget(), machine.isApplyG(true), effect.slowDown(0.3), machine.addAttacker(away, still))
        .at(1243, when(fighter.targetStateBetween(21, 21), view.focusTarget(3)), effect.shake(2, 2), effect.startShake(1, 1))
        .at(1247, when(bySibs3, machine.moveTarget({.followmc = "move", .speed = 5, .speedY = 0})))
        .at(1268, effect.startShake(3, 2))
        .every(1271, 1289, 3, reopen)
        .at(1291, reopen, effect.endShake(), effect.shake(5, 3), effect.shine(0xFFFFFF), effect.slowDown(0.1),
            machine.addAttacker(blow, still))
        .at(1295, effect.endBisha())
        .at(1300, machine.endAct())
        .at(1305, machine.setTouchFloor("超必杀落地", true))
        .at(1311, machine.idle());
}

}  // namespace teleportFighter
