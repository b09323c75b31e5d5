// The wall-bounce fighter's catches and supers, frames 641 to 2052: the catch that shakes
// the screen twenty times, the rushing catch that ends in a wall bounce, the three-part
// super (the dash whose contact plays its second part, the stage-hiding quake and its wall
// bounce), the ground quake, the air super's heavenly kick with the speed lines, the great
// super with the keep-hittable rush and its wall bounce, and the falling super that goes
// on where it lands.
#include "WallBounceClip.h"
#include "WallBounceClips.h"
#include "WallBounceLook.h"

namespace wallBounceFighter {

using C = WallBounceClips;
using L = WallBounceLook;
using kit::when;

void WallBounceClip::catches() {
    const auto around = [](const char* id, int from, int to) { return box.around(id, from, to); };
    const auto fist = [](const char* id, int from, int to) { return box.fist(id, from, to); };
    std::vector<kit::Strike> grinds{around("sh1atm", 2, 4)};
    for (int f = 8; f <= 98; f += 10) grinds.push_back(around("sh12atm", f, f + 2));
    grinds.push_back(fist("sh13atm", 106, 109));
    std::vector<kit::Strike> rush{around("sh2atm", 2, 4)};
    for (int f = 7; f <= 63; f += 8) rush.push_back(fist("sh21atm", f, f + 2));
    rush.push_back(around("sh22atm", 71, 74));
    // The grab's grind and the second grab's rush strike once a box, one box a beat.
    repeats("sh12atm", 10);
    repeats("sh21atm", 8);

    // Frames | Script (one line a row of the table)
    move("摔1", 641, M.gather(122, std::move(grinds)))
        .at(641, machine.addQi(10))
        .every(646, 741, 5, effect.shake(1, 0))
        .at(744, effect.endShake())
        .at(760, machine.endAct())
        .at(762, machine.idle());
    move("摔2", 763, M.thrust(80, std::move(rush)))
        .at(764, machine.addQi(20))
        .every(768, 826, 2, machine.movePercent(1.5, 0), machine.dampingPercent(0.05, 0))
        .at(828, machine.stopMove())
        .at(837, add(C::finisher))
        .at(840, machine.endAct(), bounce(C::wall, "sh22"))
        .at(842, machine.idle());
}

void WallBounceClip::supers() {
    const auto around = [](const char* id, int from, int to) { return box.around(id, from, to); };
    const auto fist = [](const char* id, int from, int to) { return box.fist(id, from, to); };
    const kit::Step noGravity = machine.isApplyG(false);
    const kit::Step stageHidden = view.stageHidden();
    const kit::Step quakeShake = effect.shake(3, 0);
    // The second part: a blow that staggers the opponent for the close-up, the dash that
    // catches it, and the blow after the dash.
    std::vector<kit::Strike> dash{box.fist("bs12atm", 24, 27, 160, 90), around("bs13atm", 165, 168)};
    std::vector<kit::Strike> kicks{around("kbs2atm", 220, 223), around("kbs3atm", 236, 239), around("kbs4atm", 252, 255),
                                   around("kbs5atm", 212, 214), around("kbs6atm", 290, 293)};
    // The rush while the keep-hittable listener runs: three bursts of the three light blows,
    // each within the hit gap of the one before, then the heavy blow and the knock-away that
    // the wall bounce follows. The listener lets a box hit on every frame it stands, so each
    // stands one frame.
    std::vector<kit::Strike> flurry{};
    for (int burst = 80; burst <= 140; burst += 30)
        for (const auto& [id, at] : {std::pair{"cbs1atm", 0}, {"cbs3atm", 2}, {"cbs4atm", 4}}) flurry.push_back(around(id, burst + at, burst + at));
    for (const char* id : {"cbs1atm", "cbs3atm", "cbs4atm"}) repeats(id, 3);
    flurry.push_back(box.around("cbsatm", 170, 170, 300, 220));
    flurry.push_back(box.around("cbs2atm", 171, 171, 420, 300));

    // Frames | Script (one line a row of the table)
    move("必杀", 843, M.thrust(32, {box.fist("bs1atm", 10, 13, 160, 90)}))
        .at(843, effect.bisha(false), stageShown())
        .at(854, effect.endBisha())
        .at(860, when(fighter.justHit("bs1"), machine.gotoAndPlay("i2")))
        .at(868, machine.endAct())
        .at(874, machine.idle());
    move("i2", 875, M.thrust(183, std::move(dash)))
        .enters("必杀1", 1037)
        .at(896, stageShown(), onSelf(6))
        .at(1014, machine.movePercent(1, 0), machine.setHitTarget("bs100atm", "必杀1"))
        .every(1016, 1034, 2, machine.movePercent(1, 0))
        .at(1036, machine.movePercent(1, 0), effect.endBisha())
        .at(1047, [] {})
        .at(1049, machine.dampingPercent(0.2, 0))
        .at(1057, either(fighter.justHit("bs13"), machine.gotoAndPlay("lodis"), machine.idle()));
    // The last blow reaches the opponent the quake threw down, a dozen frames before the wall
    // bounce: its knock-away has carried it to the side when the bounce's 11 frames open.
    move("lodis", 1058, M.gather(154, {box.around("bs14atm", 136, 139, 520, 200)}))
        .at(1073, view.hudHidden(), stageShown(), onSelf(4))
        .at(1074, stageHidden, onSelf(4))
        .at(1078, machine.addAttacker(C::quake, {.gravity = false}))
        .at({1092, 1125}, stageHidden, onSelf(3.5))
        .at(1145, stageHidden, onSelf(4), quakeShake)
        .at({1150, 1155, 1160, 1165, 1170, 1175, 1180}, quakeShake)
        .at(1185, stageHidden, onSelf(4), quakeShake)
        .at({1190, 1195, 1200}, quakeShake)
        .at(1203, view.hudShown(), stageShown(), onSelf(4))
        .at(1204, effect.endBisha())
        .at(1205, effect.endShake(), add(C::lastBlow))
        .at(1208, bounce(C::wall, "bs14"))
        .at(1210, machine.endAct())
        .at(1211, machine.idle());
    move("震地", 1212, M.leap(47))
        .at(1213, effect.bisha(false), stageShown(), onSelf(1.5))
        .at(1234, effect.endBisha())
        .at(1236, effect.shake(5, 5), add(C::hits6))
        .at(1247, effect.endShake())
        .at(1254, machine.endAct())
        .at(1258, machine.idle());
    move("空中必杀", 1259, M.leap(73, {around("kbsatm", 56, 59)}))
        .at(1260, effect.bisha(false, "岚生2"))
        .at(1309, effect.endBisha())
        .at(1330, either(fighter.justHit("kbs"), machine.gotoAndPlay("tenk"), machine.idle()));
    move("tenk", 1332, M.leap(311, std::move(kicks)))
        .at(1336, noGravity)
        .at(1340, fighter.moveToTarget(-140, -95, false))
        .at(1427, [] {})
        .at(1477, speedLinesOff())
        .at(1494, noGravity)
        .at(1496, fighter.moveToTarget(-25, -5, true))
        .at(1515, speedLinesUp(), effect.bisha(false), stageShown(), onSelf(4))
        .at(1544, fighter.moveToTarget(-20, 0, false), noGravity, effect.endBisha())
        .at(1550, carry("kbs100atm"), noGravity, fighter.setCross(true))
        .at(1620, effect.shake(0, 5))
        .at(1629, effect.endShake())
        .at(1632, machine.isApplyG(true))
        .at(1639, speedLinesOff())
        .at(1640, machine.endAct())
        .at(1642, machine.idle());
    move("超必杀", 1643, M.gather(224, std::move(flurry)))
        .at(1643, speedLinesUp(), effect.bisha(true), stageShown(), onSelf(8))
        .at(1705, hitsUp_.start(), effect.endBisha())
        .at(1839, hitsUp_.stop())
        .at(1840, speedLinesOff())
        .at(1844, bounce(C::wall2, "cbs2"))
        .at(1864, machine.endAct())
        .at(1866, machine.idle());
    // Lifted into the air, the fighter spins down, "回旋星镖1" looping until it lands.
    move("上必杀", 1867, M.leap(42))
        .enters("回旋星镖1", 1893)
        .at(1889, effect.shine(), effect.shine(L::violet))
        .at(1892, machine.movePercent(0, 1), machine.setTouchFloor("超必杀2", true), fighter.moveOnce(0, -150))
        .at(1908, machine.loop("回旋星镖1"));
    move("超必杀2", 1909, M.blow(124, {around("sbsatm", 1, 4)}))
        .at(1910, effect.shine(), effect.shake(0, 5))
        .at(1948, machine.hurtFly(-15, -5))
        .at(2027, machine.movePercent(0.3, 0))
        .at(2032, machine.idle());
    move("起身", 2033, M.getUp())
        .enters("击飞_起", 2040)
        .at(2052, machine.idle());
}

}  // namespace wallBounceFighter
