// The phasing fighter's super moves and cinematic sequences: "必杀", the space sequence
// "上必杀" with its second form "虚隙空间小手一拍show", the clinch "超必杀" that goes on into
// the summon finisher "超必杀1" (the cut-scene over a copy of the opponent and the seven
// seconds taken off the round clock), the air spikes "跳招", "空中必杀", "砍技2z", "SKY",
// "ASSAULT", "OMNIPUNCH", "MULTI" with "MULTI#2", and the closing sequences "终幕1" to
// "终幕3".
#include "PhasingClip.h"
#include "PhasingClips.h"
#include "PhasingSummonScene.h"
#include "FightSteps.h"
#include "rt/ScriptError.h"

namespace phasingFighter {

using kit::Slot;
using kit::Step;
using kit::Test;
using kit::when;
using C = PhasingClips;
using S = kit::MoveSketch;

// Works from the value noteClock stored, not from the clock's present reading, so noteClock has to
// play first. A noted 60 becomes 53, while a noted 5 is below seven and gives 1 instead of a
// negative time. Without a round clock it throws before anything is written.
Step PhasingClip::stealClock() {
    return [this] {
        if (!kit::fight::roundClock()) throw rt::ScriptError(className() + ": no fight clock");
        const int noted = clockNote.toInt();
        kit::fight::setRoundClock(noted >= 7 ? noted - 7 : 1);
    };
}

// The clock is an optional value, so it is tested before it is read. Only clockNote changes here;
// the round clock itself is left alone.
Step PhasingClip::noteClock() {
    return [this] {
        const auto clock = kit::fight::roundClock();
        if (!clock) throw rt::ScriptError(className() + ": no fight clock");
        clockNote = *clock;
    };
}

// The steps and helpers below are shared by the moves that follow, so changing one of them, such
// as hold or end, changes each sequence that uses it.
void PhasingClip::supers() {
    const Step neutral = machine.idle();
    const Step sw = launch(C::sw);
    const Step pillar = launch(C::hr3);
    const Step end = effect.endBisha();
    const Step hold = machine.moveTarget({.followmc = "xxx", .speed = 0});
    // Differs from plain only in the first argument. The names passed to the two, "0" and "苇禾",
    // are not among the faces PhasingRoot registers.
    const auto ult = [this](const char* face) { return effect.bishaUnregistered(true, face); };
    const auto plain = [this](const char* face) { return effect.bishaUnregistered(false, face); };
    const auto hitOrGuarded = [this](const char* id) { return fighter.justHit(id, true); };

    // The opponent is hidden on 585 and shown again on 698, around the last strike. Of the three
    // strikes "bs1" and "bs" have power 20 each and "bs2" has 60.
    move("必杀", 548, M.gather(157, {box.tip("bs1atm", 40, 43, 120, 90), box.around("bsatm", 60, 63, 200, 160),
                                    box.around("bs2atm", 148, 151, 240, 160)}))
        .at(550, ult("0"))
        .at(580, end, view.followSpeed(10))
        .at(585, effect.startShake(4, 4), view.targetHidden())
        .at(600, view.focusSelf(2))
        .at(601, hurtglowOn.set(1))
        .at({604, 690}, hold)
        .at(698, launch(C::ocks), launch(C::floor1), effect.shake(6, 6), view.targetShown(), end)
        .at(704, neutral);
    // The space sequence: a pass that marks frame 706 plays 739 to 809; one whose mark is
    // 0 on frame 738 goes on at its second form (810).
    move("上必杀", 705, M.gather(105)).enters("虚隙空间小手一拍show", 810)
        .at(706, VeilBS_Choose.set(1))
        .at(707, tilt(0), kit::either(VeilBS_Choose.is(1), VeilBS_Choose.set(1), VeilBS_Choose.set(0)), end)
        .at(708, effect.slowDown(0.2), effect.shake(9, 6), effect.shine(16711680), view.targetHidden())
        .at(737, view.stageHidden())
        .at(738, when(VeilBS_Choose.is(0), machine.gotoAndPlay("虚隙空间小手一拍show")))
        .at(739, view.focusTarget(3.5))
        .at(740, VeilBS_Choose.set(0), hold, view.targetHidden(), view.hudAlpha(0), launch(C::VeilSpace))
        .at(758, view.zoom(3.3))
        .at(759, view.zoom(3.1))
        .at(760, view.zoom(3))
        .at(761, view.zoom(2.8))
        .at(762, view.zoom(2.6))
        .at(763, view.zoom(2.3))
        .at(764, view.zoom(2))
        .at(765, view.zoom(1.7), view.targetShown())
        .at(766, view.zoom(1.5))
        .at(767, view.focusSelf(1.5))
        .at(768, view.focusSelf(1.4))
        .at(770, view.focusSelf(1.3))
        .at(772, view.focusSelf(1.2))
        .at(799, hold)
        .at(800, machine.sendAttacker("VeilSpace", "end"))
        .at(801, end, view.hudAlpha(1))
        .at(802, view.stageShown())
        .at(805, view.targetShown(), sw)
        .at(809, neutral)
        .at(811, hold, launch(C::VeilSpace))
        .at(812, view.focusTarget(5.5), view.hudAlpha(0))
        .at(817, view.targetShown())
        .at(848, view.targetHidden())
        .at(853, view.zoom(3))
        .at(854, view.targetShown())
        .at(863, view.zoom(3.55))
        .at(864, effect.shake(6, 7))
        .at(865, view.targetHidden())
        .at(866, view.zoom(2.75))
        .at(893, end)
        .at(894, machine.sendAttacker("VeilSpace", "end"))
        .at(895, end)
        .at(896, view.stageShown())
        .at(897, view.hudAlpha(1))
        .at(903, sw)
        .at(904, view.targetShown())
        .at(906, neutral);

    // Each push is paired with a stop: movePercent 0.5 on 1219, 1258 and 1275 is set back to 0 on
    // 1250, 1260 and 1277. The slowDown(0.09) of frame 1290 is likewise answered by slowDown(1) on
    // 1315, so the two have to stay together.
    move("超必杀2", 1141, M.thrust(190, {box.tip("swbsarm1atm", 66, 69, 130, 90)}))
        .at(1147, plain("0"))
        .at(1206, effect.shake(6, 6), effect.shine(0), end, fighter.moveToTarget(-70, 0, true))
        .at(1218, fighter.moveToTarget(-60, 0, false))
        .at(1219, effect.startShake(5, 5), machine.movePercent(0.5, 0))
        .at(1250, effect.endShake(), machine.movePercent(0, 0))
        .at(1258, fighter.moveToTarget(-50, 0, true), machine.movePercent(0.5, 0))
        .at(1260, machine.movePercent(0, 0))
        .at(1275, fighter.moveToTarget(-70, 0, false), machine.movePercent(0.5, 0))
        .at(1277, machine.movePercent(0, 0))
        .at(1290, effect.slowDown(0.09), machine.isApplyG(false), hold, fighter.moveToTarget(-40, 0, true), view.focusSelf(3, 10))
        .at(1315, effect.slowDown(1))
        .at(1318, effect.shake(6, 6), end)
        .at(1330, neutral);
    // The sketch has no strike box of its own; the move launches three symbols, one on each of the
    // frames 1340 to 1342.
    move("跳招", 1331, M.leap(20))
        .at(1337, machine.movePercent(-0.6, -0.7), machine.dampingPercent(0, 0.04))
        .at(1339, sw)
        .at(1340, launch(C::tz))
        .at(1341, launch(C::tz))
        .at(1342, launch(C::tz))
        .at(1350, neutral);
    // Gravity goes off on 1390, just as the strike box, 40 frames into the move, is due.
    move("空中必杀", 1351, M.leap(51, {S::body("kbs1atm", 40, 43, 160, 160)}))
        .at(1355, plain("苇禾"), effect.dash())
        .at(1390, machine.isApplyG(false), end)
        .at(1401, neutral);
    // Contact with "kbs", guarded or not, ignites a first-stage prison; the shake plays even on a
    // miss.
    move("砍技2z", 1402, M.blow(34, {box.tip("kbsatm", 18, 21, 120, 80)}))
        .at(1423, when(hitOrGuarded("kbs"), ignite()), effect.shake(3, 2))
        .at(1435, neutral);
    // The clinch: a caught "cbs" (not guarded) goes on into the summon. The grab (no power)
    // stands through the catch window the frames 1463 to 1477 test, striking on while it holds.
    const Step caught = kit::seq(cbshit.set(true), view.targetHidden());
    repeats("cbsatm", 4);
    // The catch is tested on each frame from 1463 to 1477; the range is split only where sw or
    // hold joins in. Caught on 1470, the opponent is hidden and cbshit is set, and 1478 jumps to
    // "超必杀1", past the targetShown of 1479, so the opponent stays hidden until that move shows it
    // on 1512. After a miss 1479 plays and the move recovers. Clearing cbshit on 1461 keeps an
    // earlier catch from counting.
    move("超必杀", 1436, M.thrust(57, {box.palms("cbsatm", 27, 41, 130, 130)}))
        .at(1441, ult("苇禾"))
        .at(1442, window(false))
        .at(1459, end)
        .at(1461, cbshit.set(false), machine.moveTarget({.followmc = "move_mc", .speed = 15}), fighter.setCross(true),
            effect.shake(3, 3))
        .at(1462, sw)
        .during(1463, 1467, when(fighter.justHit("cbs"), caught))
        .at(1468, when(fighter.justHit("cbs"), caught), sw)
        .during(1469, 1473, when(fighter.justHit("cbs"), caught))
        .at(1474, when(fighter.justHit("cbs"), caught), sw)
        .during(1475, 1476, when(fighter.justHit("cbs"), caught))
        .at(1477, hold, when(fighter.justHit("cbs"), caught))
        .at(1478, when(cbshit.on(), machine.gotoAndPlay("超必杀1"), cbshit.set(false)))
        .at(1479, view.targetShown())
        .at(1492, neutral);
    // The scene is on the timeline for frame 1510 alone, the frame on which the move below
    // presents it by this same name. The frame and the name have to match in both places.
    place<PhasingSummonScene>(1510, 1510, "cbsvideo2");
    // Reached from the clinch and from "ASSAULT". The clock is noted on 1511 and lowered on 1512,
    // in that order, and both steps throw without a round clock. isDie is cleared on 1557 so that
    // an old true cannot linger, then set on 1572 if the opponent's hp is 1 or less: hp 1 sets it,
    // hp 2 does not.
    move("超必杀1", 1493, M.gather(86, {box.around("cbs1atm", 20, 23, 220, 160), box.around("cbs2atm", 62, 65, 240, 170)}))
        .at(1494, window(false), sw, voices(5))
        .at(1510, kit::presentCutScene(*this, "cbsvideo2", fighter.targetClip))
        .at(1511, noteClock())
        .at(1512, stealClock(), view.targetShown())
        .at(1513, machine.moveTarget({.followmc = "move_mc", .speed = 0}))
        .at({1520, 1555}, view.targetShown())
        .at(1557, isDie.set(false))
        .at(1568, sw)
        .at(1572, when([this] { return fighter.targetSprite.read("hp").toNumber() <= 1; }, isDie.set(true)))
        .at(1578, neutral);

    // Opened by "招2" after "SAI04" connects and by "招30" after "k1" does. The pillar is launched
    // seven times, every third frame from 2031 to 2049.
    move("SKY", 1941, M.gather(120, {box.around("sh1atm", 80, 83, 200, 150)}))
        .at(1942, plain("0"))
        .at(1968, effect.shake(5, 5), view.focusSelf(4, 10))
        .at(2030, effect.shake(6, 6), effect.shine(0), end, launch(C::dmm))
        .at(2031, effect.shake(4, 4), pillar)
        .at({2034, 2037, 2040, 2043, 2046, 2049}, pillar)
        .at(2054, effect.shake(6, 6), effect.shine(0))
        .at(2060, neutral);
    // Goes on into "超必杀1" when "sbs5" connects. Unlike the clinch, a guarded strike is enough
    // here. The four tests follow the strike box, which starts 255 frames into the move; if none
    // succeeds, the move runs out to 2357.
    move("ASSAULT", 2061, M.thrust(297, {box.tip("sbs5atm", 255, 258, 130, 90)}))
        .at(2066, ult("0"))
        .at(2260, end, effect.startShake(1, 1), view.followSpeed(10))
        .at({2320, 2321, 2322, 2323}, when(hitOrGuarded("sbs5"), machine.gotoAndPlay("超必杀1")))
        .at(2350, effect.endShake())
        .at(2357, neutral);
    // Two heavy blows under the close-up, on the opponent "SAI04" stunned.
    move("OMNIPUNCH", 2358, M.gather(483, {box.around("SAI05atm", 20, 23, 240, 160), box.around("SAI03atm", 60, 63, 260, 170)}))
        .at(2373, view.focusSelf(3, 10))
        .at(2824, end)
        .at(2840, neutral);
    // A landed or guarded "k41" leads on to "MULTI#2"; the launches on 2855 come before that test
    // and play even on a miss.
    move("MULTI", 2841, M.blow(25, {box.tip("k41atm", 10, 13, 120, 80)}))
        .at(2855, launch(C::OK), pillar)
        .at(2856, when(hitOrGuarded("k41"), machine.gotoAndPlay("MULTI#2")))
        .at(2865, neutral);
    // A sequence without strike boxes. The opponent hidden on 2882 is not shown again until 3281,
    // so a shortened version has to keep that step. Steps go by their frame number and not by the
    // order written: 3165 is listed after 3210 but plays before it.
    move("MULTI#2", 2866, M.gather(427))
        .at(2882, view.targetHidden())
        .at(2895, view.focusSelf(2))
        .at(2900, hold)
        .at({2907, 2921, 2936}, effect.shake(4, 3), effect.shine(0))
        .at(2951, effect.shake(3, 3), effect.shine(0))
        .at(2965, effect.shake(7, 3), effect.shine(0))
        .at(3030, ult("0"))
        .at(3080, end, view.focusSelf(2.5, 10), effect.startShake(5, 5))
        .at({3124, 3210}, effect.shake(7, 3), effect.shine(0))
        .at(3165, end, view.focusSelf(3.5, 10), effect.startShake(5, 5))
        .at(3227, effect.startShake(5, 5), view.followSpeed(10))
        .at(3280, effect.endShake())
        .at(3281, view.targetShown(), end, effect.startShake(5, 5), view.followSpeed(10))
        .at(3292, neutral);
    // Uses addAttacker directly instead of launch because it gives its own placement, with a
    // horizontal offset of 0 and a default vertical axis.
    move("终幕1", 3293, M.gather(227))
        .at(3295, ult("0"), view.zoom(2))
        .at(3341, end, view.focusSelf(3.5, 12), effect.startShake(2, 2))
        .at(3370, end, view.focusSelf(2, 10), effect.startShake(5, 5), hold)
        .at(3467, machine.addAttacker(C::unnnn, {.x = kit::offset(0), .y = kit::Axis{}}), effect.shake(5, 5))
        .at(3505, end, effect.startShake(5, 5), view.followSpeed(10))
        .at(3520, neutral);
    move("终幕2", 3521, M.gather(273))
        .at(3525, plain("0"))
        .at(3580, end)
        .at(3582, effect.shake(3, 6), hold, launch(C::floor1))
        .at(3665, view.focusTarget(3), fighter.moveToTarget(-40, 0, false), machine.isApplyG(false))
        .at(3768, end)
        .at(3794, neutral);
    // The frame lists interleave: 3865 moves the fighter to the opponent between the shakes of
    // 3856 and 3868. The opponent is hidden for the 45 frames from 3954 to 3999, and a shake marks
    // both ends.
    move("终幕3", 3795, M.gather(222))
        .at(3800, plain("0"))
        .at(3850, end)
        .at({3856, 3868, 3879, 3887, 3907}, effect.shake(3, 6), machine.isApplyG(false))
        .at({3865, 3885, 3950}, fighter.moveToTarget(-40, 0, true))
        .at(3906, fighter.moveToTarget(-40, 0, false))
        .at(3954, effect.shake(9, 9), view.focusSelf(2.7), view.targetHidden())
        .at(3999, effect.shake(9, 9), view.targetShown(), end)
        .at(4017, neutral);
}

}  // namespace phasingFighter
