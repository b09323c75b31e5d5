/*
 * Lays out the fighter as one timeline of 4218 frames, each move with its pose, its hit boxes and
 * steps tied to absolute frames. The constants at the top describe the sub-attacks that those
 * steps add, and the small methods at the end build steps and tests that run later, when the
 * playhead or a watch reaches them. Watches carry an effect across frames and moves, so one move
 * may start what another must stop. The counters share `counters_` and hang on the sub-attack
 * `mis`, which `招2` adds.
 */
#include "RateClip.h"

#include <algorithm>

#include "ChoinoClip.h"
#include "CutIn.h"
#include "FightSteps.h"
#include "MautungtoeClip.h"
#include "RateLook.h"
#include "RateMoves.h"
#include "TolviheClip.h"
#include "TuongClip.h"
#include "WaveClip.h"
#include "XiaoClip.h"
#include "rt/Sprite.h"

namespace frameRateFighter {

using kit::Mark;
using kit::Slot;
using L = RateLook;
using M = RateMoves;

namespace {

const uint32_t fanRed = L::fanColor;

kit::Child wave(const char* name, Wave look) { return kit::child<WaveClip>(name, look); }

const kit::Child khoia = wave("khoia", {.frames = 12, .kind = Mark::Kind::Slash, .size = 90});
const kit::Child khoia2 = wave("khoia2", {.frames = 8, .kind = Mark::Kind::Petals, .size = 60});
const kit::Child vungkhirong = wave("vungkhirong", {.frames = 30, .kind = Mark::Kind::Wind, .size = 140, .crossesMap = true});
const kit::Child st = wave("st", {.frames = 16, .kind = Mark::Kind::Blast, .size = 100});
// The one wave in this list with a speed and a hit box; the others built through `wave` are given
// neither.
const kit::Child tranga =
    wave("tranga", {.frames = 60, .kind = Mark::Kind::Slash, .size = 110, .crossesMap = true, .speed = 25, .hitBox = "tengx2atm"});
const kit::Child nat = kit::child<TolviheClip>("nat");
const kit::Child mist = wave("mist", {.frames = 40, .kind = Mark::Kind::Smoke, .size = 120, .color = 0xC8B8C8});
// The name is also a key: the counters, `招2` and `虚洞` look for an own attack called `mis`, so
// renaming it here alone would turn all three off.
const kit::Child mis = wave("mis", {.frames = 160, .kind = Mark::Kind::Petals, .size = 50, .color = 0xF0A0B0});
const kit::Child mau = kit::child<MautungtoeClip>("mau");
// `chien` looks this one up by name. It is added on 1381 and `chien` first starts on 1470, 89
// frames later, so its 150 frames must outlast that gap for the follow-up `bedau` to be on offer.
const kit::Child dcd = wave("dcd", {.frames = 150, .kind = Mark::Kind::Ring, .size = 70, .color = 0xF0E0E0});
const kit::Child hollow = kit::child<ChoinoClip>("hollow");
const kit::Child gtt = wave("gtt", {.frames = 60, .kind = Mark::Kind::Flame, .size = 120});

// The whole fight all but still (a hundredth of its speed) for `ms`.
kit::Step standStill(int ms) { return kit::fight::slowDown(100, ms); }

// The looks of the cut-in pairs, by field.
CutInLook lookOf(const std::string& field) {
    if (field == "vo" || field == "voo") return {.kind = Mark::Kind::Petals, .veil = 0x1A0610, .color = fanRed};
    if (field == "bd1" || field == "bd2") return {.kind = Mark::Kind::Slash, .veil = 0x080808, .color = 0xF0F0F0};
    if (field == "hop" || field == "not") return {.kind = Mark::Kind::Orb, .veil = 0x0C0618, .color = L::hollowColor};
    // `thehop`, `nhinha` and `baypho` end up here, as would a field that no line above names.
    return {.kind = Mark::Kind::Flame, .veil = 0x180808, .color = 0xF06040};
}

}  // namespace

// The frame count must match the last frame of `失败`. The watches take steps from `view`,
// `targetMachine` and `targetEffect`, which works because the header declares those members before
// the watches, and members are built in declaration order.
RateClip::RateClip()
    : TemplateClip(4218, L::first()),
      counterWatch(*this, [this] { runCounters(); }),
      den(*this, view.stageHidden()),
      dungngay(*this, kit::when([this] { return fighter.target.resolve() != nullptr; },
                                kit::seq(targetMachine.gotoAndStop("被打"), targetEffect.endWanKai(), targetMachine.dashStop(),
                                         targetMachine.stopMove(), targetMachine.setSteelBody(false), targetMachine.endAct(),
                                         fighter.setCross(true)))),
      chien(*this, kit::either(ownAttacker("dcd"), machine.opens(Slot::attack, "bedau"), machine.gotoAndPlay("natoc"))),
      che(*this, kit::when(fighter.justHit("purple"), machine.movePercent(0.02, 0))) {
    rangeBoxes({{"kanmian", {0, -120, 130, 120}}, {"kj1mian", {0, -120, 260, 120}}, {"zh1mian", {0, -140, 210, 140}},
                {"zh2mian", {0, -120, 160, 120}}, {"bsmian", {0, -140, 240, 140}}, {"cbsmian", {0, -160, 300, 160}}});
    // Starts the crash at once with the hit name the caller passes, where `crash` gives a step for
    // the timeline. Both use the same wall and spark makers, so change them together.
    method("HitTheWall", [this](rt::Value, std::string hit) { wallCrash.start({.crash = kit::make<TuongClip>, .hit = hit,
                                                                               .spark = kit::make<XiaoClip>}); });
    // The points the carries take the opponent towards.
    place(200, 263, "theo", [] { return rt::make<rt::Sprite>(); }).at(120, -30);
    // `必杀` starts following `tao` on 805, the first frame it stands; `theo` above is tied to frame
    // 200 of `砍技2` in the same way. Moving either move means moving its point too.
    place(805, 869, "tao", [] { return rt::make<rt::Sprite>(); }).at(70, -150);
    // Made with the rate fixed to the plain version and shown through `screen.show`, so this veil
    // is not picked by the fight's rate as the `cutIn` pairs are.
    const kit::Make trangnen = [] { return rt::make<CutIn>(CutInLook{.kind = Mark::Kind::Ring, .veil = 0xFFFFFF, .color = 0xFFE0E8}, 2, false); };
    // `ahead` is one-sided and `level` reaches both ways; `招1` uses them together to choose
    // between its close and far forms.
    const kit::FighterCalls::Range ahead = std::array<double, 2>{0, 210}, level = std::array<double, 2>{-210, 210};

    // Frames | Script (one line a row of the table). A single blow's box stands at most four
    // frames, so that it strikes once; the flurries (danh2's under its hits-up window, the
    // grinding boxes under a held shake, the carries' checkers) stand as long as they grind.
    move("站立", 1, M::stand()).held().at(1, neutralReset());
    move("防御", 2, M::still(L::guard())).held();
    move("防御恢复", 3, M::still(L::guard())).held();
    move("起跳", 4, M::still(L::tuck())).held();
    move("跳", 5, M::still(L::tuck())).held();
    move("跳中", 6, M::still(L::tuck())).held();
    move("落", 7, M::still(L::tuck())).held();
    move("被打", 8, M::still(L::hurt())).held();
    move("击飞", 9, M::still(L::hurt())).held();
    move("击飞_落", 10, M::still(L::lying())).held();
    move("击飞_弹", 11, M::still(L::lying())).held();
    move("击飞_倒", 12, M::still(L::lying())).held();
    // 21 frames from 13 end on 33, where the loop step sits; a change of length has to move both.
    move("走", 13, M::walk(21))
        .at({14, 26}, effect.walk())
        .at(33, machine.loop("走"));
    // The trail, shake and push begun on 34 are all ended before the idle step on 44. The push
    // matters most, since `neutralReset` ends trails and shakes but has no step that stops motion.
    move("瞬步", 34, M::dash(fanRed))
        .at(34, effect.shadow(0, 0, 0), machine.addAttacker(khoia, {.gravity = false}), effect.startShake(5.2, 3),
            machine.movePercent(6.1, 0))
        .at(39, effect.endShake())
        .at(43, machine.stopMove(), effect.endShadow())
        .at(44, machine.idle());
    // Turning counter 1 on again every five frames matters, as `runCounters` may have turned it
    // off in between. On 65 counter 0 is turned on as well, and if both are then on, the one
    // turned on later sets the hurt action last.
    move("摔2", 45, M::still(L::guard()))
        .at({45, 50, 55, 60}, counter(1, true))
        .at(65, counter(0, true))
        .at(74, machine.idle());
    move("摔1", 75, M::swing(22, {M::box.foot("sut", 7, 10)}, L::kick(), fanRed))
        .at(75, machine.isApplyG(false))
        .at(81, teleport(25))
        .at(87, crash("sut"))
        .at(95, machine.isApplyG(true))
        .at(96, machine.idle());
    // Gravity stays off to the end of this move; `neutralReset` on frame 1 brings it back.
    move("ne", 97, M::dash(fanRed))
        .at(97, machine.isApplyG(false))
        .at(103, machine.setHurtAction("ne"))
        .at(104, teleport(25))
        .at(105, machine.idle());
    // Counter 1 names this label as the hurt action. From 107 on the hurt action is `ne`, so being
    // struck here leads on to the teleport of that move.
    move("跳招", 106, M::still(L::guard()))
        .at(106, machine.isApplyG(false))
        .at(107, machine.setHurtAction("ne"))
        .at(115, machine.idle());
    // `danh2` opens only if `d1` has just hit, so the test sits on 121, after the box has closed.
    // The push is stopped on that frame whether it hit or not.
    move("砍1", 116, M::swing(12, {M::box.fist("d1", 2, 5)}, L::strike(), fanRed))
        .at(116, effect.startShake(5.2, 3), effect.dash(), machine.movePercent(1.6, 0))
        .at(119, effect.endShake())
        .at(121, kit::when(fighter.justHit("d1"), machine.opens(Slot::attack, "danh2")), machine.stopMove())
        .at(127, machine.idle());
    // `hitsUp` is on for as long as the long `d2` box stands, and goes off on 155, before the
    // follow-ups open on 156. A new `khoia2` comes every second frame and lasts eight, so about
    // four overlap at a time.
    move("danh2", 128, M::swing(31, {M::box.fist("d2", 1, 26, 80, 60)}, L::sweep(), fanRed))
        .at(128, effect.shadow(0, 0, 0), effect.startShake(2.5, 3), hitsUp(true), machine.movePercent(0.7, 0),
            machine.addAttacker(khoia2, {.gravity = false}))
        .every(130, 154, 2, machine.addAttacker(khoia2, {.gravity = false}))
        .at(155, hitsUp(false), effect.endShadow(), machine.stopMove(), effect.endShake())
        .at(156, machine.opens(Slot::attack, "danh3"), machine.opens(Slot::skill2, "砍技2"))
        .at(158, machine.idle());
    move("danh3", 159, M::swing(31, {M::box.foot("tolvi", 4, 7)}, L::kick(), fanRed))
        .at(162, effect.startShake(6.1, 3))
        .at(167, effect.endShake())
        .at(182, machine.opens(Slot::bishaUP, "上必杀"), machine.opens(Slot::zhao1, "teo"))
        .at(189, machine.idle());
    // The opponent is drawn to `theo` from 200, and `pl2` is tied to `danhtung`. The jump to
    // `endha` on 263 is needed because `danhtung` starts on 264: without it a miss would run
    // straight into the finisher.
    move("砍技2", 190, M::swing(74, {M::box.fist("pl2", 5, 72, 70, 70)}, L::strike(), fanRed))
        .at(200, effect.startShake(1.6, 3), machine.moveTarget({.followmc = "theo", .speed = 21}),
            machine.setHitTarget("pl2", "danhtung"))
        .at(263, effect.endShake(), machine.gotoAndPlay("endha"));
    move("danhtung", 264, M::focus(31, fanRed, {M::box.fist("danhtungne", 10, 13, 110, 80)}))
        .at(264, effect.bisha(false), view.stageShown(), view.focusSelf(4))
        .at(273, effect.endBisha())
        .at(274, effect.startShake(6.1, 3), machine.addAttacker(vungkhirong, {.gravity = false}),
            machine.addAttacker(st, {.gravity = false}))
        .at(275, crash("danhtungne"))
        .at(279, effect.endShake())
        .at(294, machine.idle());
    move("endha", 295, M::stand())
        .at(301, machine.idle());
    // After a hit of `dalena` five slots open, one of them onto this same move, so it can be
    // chained into itself. After a miss none of them opens and it plays out to idle.
    move("砍技1", 302, M::swing(20, {M::box.fist("dalena", 4, 7)}, L::sweep(), fanRed))
        .at(305, effect.startShake(5.2, 3), machine.movePercent(2.5, 0), effect.dash())
        .at(308, effect.endShake(), machine.stopMove())
        .at(312, kit::when(fighter.justHit("dalena"),
                           kit::seq(machine.opens(Slot::skill2, "tiep"), machine.opens(Slot::bisha, "必杀"),
                                    machine.opens(Slot::bishaUP, "上必杀"), machine.opens(Slot::zhao1, "teo"),
                                    machine.opens(Slot::skill1, "砍技1"))))
        .at(321, machine.idle());
    // The jump to the opponent on 328 comes with gravity off, so that the fighter does not drop
    // out of the blow.
    move("tiep", 322, M::swing(45, {M::box.foot("bung", 7, 10, 90, 70)}, L::kick(), fanRed))
        .at(328, machine.isApplyG(false), fighter.moveToTarget(77, -5, true))
        .at(329, effect.startShake(6.1, 3))
        .at(334, crash("bung"), effect.endShake())
        .at(366, machine.idle());
    // The range test runs on the first frame, before the dimming and the white veil. With the
    // opponent 150 ahead it jumps to `teo`; at 250, or behind, the move plays on and throws
    // `tranga` on 424. The veil has to be removed by hand on 423.
    move("招1", 367, M::focus(88, 0xFFE0E8))
        .at(367, kit::when(fighter.targetInRange(ahead, level), machine.gotoAndPlay("teo")))
        .at(368, effect.bisha(false), view.stageShown(), screen.show("nena", trangnen))
        .at(423, screen.remove("nena"))
        .at(424, effect.endBisha(), machine.addAttacker(tranga, {.gravity = false}), effect.startShake(7.7, 3))
        .at(427, effect.endShake())
        .at(454, machine.idle());
    // `endBisha` comes twice because the view is turned to the target right after the first one,
    // and that focus needs its own end.
    move("teo", 455, M::focus(140, fanRed, {M::box.fist("dab", 40, 100, 80, 80)}))
        .at(455, effect.bisha(false), view.stageShown(), view.focusSelf(3.4))
        .at(490, effect.endBisha(), machine.addAttacker(nat, {.x = kit::following(-77), .y = kit::following(-43), .gravity = false}),
            view.focusTarget(3.4))
        .at(593, effect.endBisha())
        .at(594, machine.idle());
    // Energy is added on each frame from 596 to 601, six times 3.4, so a full run gives 20.4 and
    // one cut short gives less.
    move("招3", 595, M::focus(8, L::fanColor))
        .at(596, effect.startShake(2.5, 3), machine.addQi(3.4))
        .at({597, 598, 599, 600}, machine.addQi(3.4))
        .at(601, machine.addQi(3.4), machine.opens(Slot::zhao2, "招2"))
        .at(602, effect.endShake(), machine.idle());
    // The test for `mis` on 603 comes before this move adds its own on 605, so only one left from
    // an earlier use opens `nea`.
    move("招2", 603, M::swing(17, {M::box.fist("bat", 3, 6)}, L::strike(), 0xF0A0B0))
        .at(603, kit::when(ownAttacker("mis"), machine.opens(Slot::zhao3, "nea")))
        .at(605, machine.addAttacker(mist, {.gravity = false}), machine.addAttacker(mis, {.gravity = false}),
            effect.startShake(4.3, 3))
        .at(610, effect.endShake())
        .at(619, machine.idle());
    // Reached from `招2` by input, or as the hurt action that counter 0 sets. On 626 the hurt
    // action moves on to `nea2`.
    move("nea", 620, M::dash(0xF0A0B0))
        .at(626, machine.setHurtAction("nea2"))
        .at(627, teleport(52))
        .at(628, machine.idle());
    // Names itself as the hurt action, so being struck again leads back here.
    move("nea2", 629, M::still(L::guard()))
        .at(630, machine.setHurtAction("nea2"))
        .at(638, machine.idle());
    move("跳砍", 639, M::swing(21, {M::box.foot("vora", 5, 8)}, L::kick(), fanRed))
        .at(659, machine.idle());
    move("上必杀", 660, M::swing(119, {M::box.fist("xanh", 10, 80, 80, 70), M::box.fist("xanh2", 82, 85, 100, 80)}, L::sweep(), fanRed))
        .at(666, effect.startShake(3.4, 3), view.focusSelf(3.4))
        .at(747, effect.endShake(), machine.addAttacker(mau, {.gravity = false}), view.focusTarget(3.4))
        .at(750, crash("xanh2"))
        .at(777, effect.endBisha())
        .at(778, machine.idle());
    // A hit of `plt2` jumps to `vetsang` on 878. A miss has to go idle on 882, because `vetsang`
    // begins on 883.
    move("必杀", 779, M::swing(104, {M::box.fist("plt", 27, 80, 80, 70), M::box.fist("plt2", 94, 97, 100, 80)}, L::strike(), fanRed))
        .at(779, effect.bisha(false, "nen2"))
        .at(805, effect.startShake(3.2, 3), effect.endBisha(), machine.moveTarget({.followmc = "tao", .speed = 21}))
        .at(869, effect.endShake())
        .at(878, kit::when(fighter.justHit("plt2"), machine.gotoAndPlay("vetsang")))
        .at(882, machine.idle());
    // Two slowdowns frame the dash: 340 ms as it starts on 920 and 520 ms as it stops on 923, just
    // before the wall crash.
    move("vetsang", 883, M::swing(67, {M::box.fist("ht", 37, 40, 120, 90)}, L::strike(), fanRed))
        .at(883, effect.bisha(false, "nen1"))
        .at(918, effect.endBisha(), view.focusSelf(4.3))
        .at(920, effect.shadow(0, 0, 0), machine.movePercent(1.6, 0), effect.dash(), standStill(340))
        .at(923, machine.stopMove(), effect.endShadow(), standStill(520))
        .at(924, crash("ht"))
        .at(925, effect.endBisha())
        .at(949, machine.idle());
    move("空中必杀", 950, M::focus(160, fanRed, {M::box.fist("red", 120, 123, 130, 100)}))
        .at(950, effect.bisha(false, "nen3"))
        .at(1018, effect.startShake(3.4, 3), view.stageShown())
        .at(1072, effect.endShake(), effect.endBisha())
        .at(1074, crash("red"))
        .at(1109, machine.idle());
    // A cut-in is removed as many frames after it is shown as it is long: `vo` comes on 1325 with
    // 55 frames and goes on 1380. The end loops over `lup` until `chien` leaves it, for `bedau` on
    // attack input while `dcd` lives, else for `natoc`. The hidden stage, the held opponent,
    // `voo`, the paused music and the hidden HUD are still in force then, so both exits must undo
    // them.
    move("超必杀", 1110, M::focus(370, fanRed, {M::box.fist("in4", 220, 223, 90, 90)})).enters("lup", 1459)
        .at(1110, effect.bisha(false), view.stageShown(), view.hudHidden(), kit::fight::pauseMusic())
        .at(1317, den.start())
        .at(1325, effect.endBisha(), cutIn("vo", 55, true), view.focusTarget(4.3), effect.startShake(0.7, 3), dungngay.start())
        .at(1380, effect.endShake(), screen.remove("vo"), cutIn("voo", 232, true))
        .at(1381, machine.addAttacker(dcd, {.gravity = false}))
        .at(1457, teleport(52), machine.isApplyG(false))
        .at(1458, effect.endBisha())
        .at(1470, chien.start())
        .at(1479, machine.loop("lup"));
    // `chien` is stopped on 1481, or it would jump to `natoc` in the middle of this move once
    // `dcd` is gone. By 1614 everything the super left on has been undone.
    move("bedau", 1480, M::swing(200, {M::box.fist("bedau", 5, 80, 90, 80)}, L::sweep(), fanRed))
        .at(1480, teleport(25), view.focusTarget(3.4), machine.isApplyG(false))
        .at(1481, chien.stop())
        .at(1566, cutIn("bd1", 35))
        .at(1567, dungngay.stop())
        .at(1568, dungngay.start())
        .at(1601, screen.remove("bd1"), cutIn("bd2", 60))
        .at(1612, screen.remove("voo"), den.stop(), view.stageShown(), effect.startShake(7.7, 3))
        .at(1613, kit::fight::resumeMusic(), dungngay.stop())
        .at(1614, view.hudShown())
        .at(1617, effect.endShake(), effect.endBisha())
        .at(1661, screen.remove("bd2"))
        .at(1679, machine.idle());
    // The other exit, for when `dcd` is gone. `chien` stops on the first frame, as otherwise it
    // would send the playhead back here on each stage frame. The rest undoes the same list as
    // `bedau`, only sooner.
    move("natoc", 1680, M::swing(79, {M::box.fist("natoc", 2, 5, 100, 90)}, L::strike(), fanRed))
        .at(1680, cutIn("bd2", 60), chien.stop())
        .at(1691, screen.remove("voo"), den.stop(), view.stageShown(), effect.startShake(7.7, 3))
        .at(1692, kit::fight::resumeMusic(), view.hudShown())
        .at(1695, dungngay.stop())
        .at(1696, effect.endShake())
        .at(1740, screen.remove("bd2"))
        .at(1758, machine.idle());
    // With `mis` out the move jumps to `200p`, 415 frames past `tiepne`, and so skips the dimming,
    // the music pause and the cut-ins `hop` and `not`. Both paths add `hollow` on 2246.
    move("虚洞", 1759, M::focus(587, L::hollowColor)).enters("tiepne", 1760).enters("200p", 2175)
        .at(1759, kit::either(ownAttacker("mis"), machine.gotoAndPlay("200p"), machine.gotoAndPlay("tiepne")))
        .at(1761, effect.bisha(false), view.stageShown(), view.focusSelf(3.4), kit::fight::pauseMusic())
        .at(1801, effect.startShake(0.5, 3))
        .at(1806, effect.endShake())
        .at(1938, effect.startShake(0.2, 3))
        .at(2039, effect.endShake())
        .at(2040, cutIn("hop", 38))
        .at(2078, screen.remove("hop"), cutIn("not", 36))
        .at(2114, screen.remove("not"))
        .at(2175, effect.startShake(3.4, 3))
        .at(2223, effect.endShake())
        .at(2246, effect.endBisha(), machine.addAttacker(hollow, {.gravity = false}), effect.startShake(12, 3))
        .at(2252, effect.endShake())
        .at(2345, machine.idle());
    // 1506 frames from 2346 end on 3851, the idle frame. The long run starts on 3096 at 7.7, while
    // `che` sets a push of only 0.02 when `purple` has just hit, so the fighter crawls along with
    // the opponent instead of running past. On 3410 the motion stops and the opponent is hidden
    // under `baypho` for its 392 frames. `hitsUp`, the music and the opponent's visibility are
    // each put back before the idle step.
    move("长幕", 2346,
         M::swing(1506, {M::box.fist("purple", 755, 1060, 90, 90), M::box.fist("purple2", 1070, 1445, 90, 90), M::box.fist("purple3", 1452, 1455, 120, 100)},
                  L::sweep(), L::hollowColor))
        .at(2346, kit::fight::pauseMusic(), effect.bisha(false), view.stageShown(), view.focusSelf(3.9))
        .at(2376, effect.startShake(4.3, 3))
        .at(2381, effect.endShake())
        .at(2476, effect.startShake(6.1, 3))
        .at(2481, effect.endShake())
        .at(2484, effect.startShake(1.6, 3))
        .at(2687, effect.endShake(), cutIn("thehop", 98))
        .at(2785, screen.remove("thehop"), effect.startShake(1.6, 3))
        .at(2867, effect.endShake(), cutIn("nhinha", 56))
        .at(2923, screen.remove("nhinha"))
        .at(2998, view.zoom(5.2))
        .at(3038, view.zoom(2.5))
        .at(3096, effect.endBisha(), machine.addAttacker(gtt, {.gravity = false}), view.focusSelf(2.5), machine.movePercent(7.7, 0),
            che.start(), effect.startShake(3.2, 3), hitsUp(true))
        .at(3410, machine.stopMove(), cutIn("baypho", 392), effect.endShake(), view.targetHidden())
        .at(3796, effect.endBisha(), hitsUp(false))
        .at(3802, screen.remove("baypho"), kit::fight::resumeMusic())
        .at({3807, 3808}, view.targetShown())
        .at(3840, fighter.moveToTarget(-210, 0, false))
        .at(3851, machine.idle());
    // Three entries share one way back to idle: 59 frames from here, 41 from `起身` and 21 from
    // `击飞_起`.
    move("落地", 3852, M::still(L::tuck())).enters("起身", 3870).enters("击飞_起", 3890)
        .at(3910, machine.idle());
    move("开场", 3911, M::still(L::raise())).enters("neac", 3916)
        .at(3915, machine.gotoAndPlay("neac"))
        .at(3916, view.focusSelf(2.5))
        .at(3996, view.zoom(3.4))
        .at(4075, effect.walk())
        .at(4143, machine.idle());
    // The music is resumed here too, since a win in the middle of a super can come before that
    // super's own resume step.
    move("胜利", 4144, M::still(L::raise()))
        .at(4144, kit::fight::resumeMusic())
        .at(4197, machine.stop());
    // 4218 is also the frame count given to the base class, so added frames must change both.
    move("失败", 4198, M::still(L::slump()))
        .at(4218, machine.stop());
}

// Undoes what a move cut short may leave behind, so it must be safe to run when none of it is on.
// It also turns counter 0 on again after `runCounters` has turned it off; counter 1 is left as it
// is.
kit::Step RateClip::neutralReset() {
    return kit::seq(machine.isApplyG(true), effect.endShadow(), hitsUp(false), effect.endBisha(), effect.endShake(), counter(0, true));
}

// Everything happens when the step runs, not when the timeline is built, so the search sees the
// list as it is then. From an empty list, 0 on gives {0}, 1 on gives {0, 1}, and 0 off gives {1}.
// The watch runs only while the list holds something.
kit::Step RateClip::counter(int which, bool on) {
    return [this, which, on] {
        const auto at = std::ranges::find(counters_, which);
        if (on && at == counters_.end()) counters_.push_back(which);
        if (!on && at != counters_.end()) counters_.erase(at);
        counterWatch.on(!counters_.empty());
    };
}

void RateClip::runCounters() {
    // Indexed by the counter number, so only 0 and 1 are valid; `1 - which` below relies on the
    // same pair.
    static const char* const hurtActions[] = {"nea", "跳招"};
    // A copy, because `counter` erases from `counters_` inside the loop. With {0, 1} and `mis`
    // out, 0 sets `nea` and turns 1 off, then 1 still gets its turn, sets `跳招` and turns 0 off:
    // `跳招` stands and both are off.
    const std::vector<int> on = counters_;
    for (int which : on) {
        // Without `mis` the counters stay on and wait, and neither turns the other off.
        if (!ownAttacker("mis")()) continue;
        machine.setHurtAction(hurtActions[which])();
        counter(1 - which, false)();
    }
}

kit::Step RateClip::teleport(double d) const { return fighter.moveToTarget(d, 0, true); }

// `hit` has to be the id of a hit box in the same move, as `sut` is in `摔1`; the step is placed
// after that box opens.
kit::Step RateClip::crash(const std::string& hit) const {
    return wallCrash.hitTheWall({.crash = kit::make<TuongClip>, .hit = hit, .spark = kit::make<XiaoClip>});
}

// Asks the engine afresh at each test and counts a null result as no. The name is captured by
// value, as the test outlives this call.
kit::Test RateClip::ownAttacker(const std::string& name) const {
    return [this, name] { return machine.ref().call("getAttacker", {name}).toObject() != nullptr; };
}

// The look is chosen once, while the timeline is built, and copied into both makers. The maker for
// 60 must come first. Both get the same `frames`, since `CutIn` does the doubling: `vo` with 55
// runs 110 frames there. `field` is also the name that `screen.remove` needs later.
kit::Step RateClip::cutIn(const std::string& field, int frames, bool behind) const {
    const CutInLook look = lookOf(field);
    return screen.cutIn(
        field, [look, frames] { return rt::make<CutIn>(look, frames, true); }, [look, frames] { return rt::make<CutIn>(look, frames, false); },
        behind ? std::optional<int>(1) : std::nullopt);
}

}  // namespace frameRateFighter
