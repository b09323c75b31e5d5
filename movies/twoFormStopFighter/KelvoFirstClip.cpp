#include "KelvoFirstClip.h"

#include "Child.h"
#include "EffectClip.h"
#include "KelvoLook.h"
#include "KelvoTimeStop.h"
#include "rt/Sprite.h"
#include "rt/Unanswered.h"

namespace twoFormStopFighter {

using kit::Mark;
using kit::Slot;
using kit::seq;
using kit::when;
using L = KelvoLook;

namespace {

const kit::Child timeStop = kit::child<KelvoTimeStop>("UW");

// The ultimate's first and last pair of blows on the held opponent (its clock face and its
// middle strikes are the movie's own attack clips), each blow one hit: the second as soon as
// the hit gap lets it, with a reach for the opponent carried ahead by the last push.
kit::Child strikes(const char* name, const char* first, const char* second, Mark::Kind kind) {
    const rt::Rectangle reach{-40, -150, 280, 150};
    return kit::child<kit::EffectClip>(
        name, kit::Effect{.frames = 24, .boxes = {{first, 2, 5, reach}, {second, 6, 9, reach}}, .endActOn = 22,
                          .marks = {{.kind = kind, .from = 2, .to = 14, .x = 70, .y = -70, .size = 200, .color = L::goldColor}}});
}
const kit::Child K = strikes("K", "cbs1", "cbs2", Mark::Kind::Slash);
const kit::Child K4 = strikes("K4", "cbs3", "cbs", Mark::Kind::Blast);

}  // namespace

KelvoFirstClip::KelvoFirstClip()
    : KelvoClip(lastMoveFrame + engineLabelFrames, L::first(), L::goldColor) {
    // Frames | Script (one line a row of the table)
    place(1, 14, "aa", [] {
        return rt::make<kit::EffectClip>(kit::Effect{
            .frames = 1, .marks = {{.kind = Mark::Kind::Ring, .x = 0, .y = -150, .size = 36, .color = L::goldColor}}});
    });
    move("站立", 1, M.stand())
        .at({1, 2}, tishi.start());
    move("走", 15, M.walk())
        .at({21, 29}, effect.walk())
        .at(31, machine.loop("走"));
    move("瞬步", 41, M.dash())
        .at(41, machine.dash(5), machine.reopens(Slot::bisha), machine.reopens(Slot::bishaUP),
            machine.reopens(Slot::bishaSUPER))
        .at(49, machine.dashStop())
        .at(53, machine.idle());
    // The jump attack, whose window opens the air skill.
    move("跳砍", 54, M.leap(34, {M.hand("tk", 3, 6)}))
        .at(66, machine.opens(Slot::skillAIR, "跳招"))
        .at(87, machine.idle());
    // The rising cut (up and attack), which the empowered flag turns into "KJ"; its gravity
    // and air steering rows change nothing on the ground.
    move("砍技2", 88, M.blow(13, {M.body("kj", 5, 8)}))
        .at(92, machine.isApplyG(false), when(empowered(), machine.gotoAndPlay("KJ")))
        .at(93, machine.setAirMove(true))
        .at(100, machine.idle());
    move("KJ", 101, M.blow(19, {M.body("kj2o", 3, 6, 160, 140)}))
        .at(102, machine.isApplyG(false), machine.setAirMove(true))
        .at(119, machine.idle(), korvan.set(0));
    // The dive, the air skill: down ahead until the ground, landing on "跳招3" (or "iya"
    // when empowered). Its box stands 4 of the loop's 7 frames: one hit on the way down.
    move("跳招", 120, M.leap(11, {M.body("jfin", 4, 7)}))
        .enters("跳招2", 124)
        .at(120, machine.isApplyG(false))
        .at(123, machine.addQi(5), machine.setTouchFloor("跳招3", true), when(empowered(), machine.setTouchFloor("iya", true)),
            machine.isApplyG(true), machine.movePercent(3.5, 3), effect.shadow(0, 0, 0))
        .at(130, machine.loop("跳招2"));
    move("跳招3", 131, M.gather(7))
        .at(132, effect.endShadow(), machine.addAttacker(linkedAs("aiaiaiaia", "understand_35"), here))
        .at(137, machine.idle());
    // The empowered landing: the movie's crash `kai_33`, on the floor from its start.
    move("iya", 138, M.gather(8))
        .at(139, machine.addAttacker(linkedAs("okokokokok", "kai_33"), here))
        .at(140, effect.endShadow())
        .at(144, korvan.set(0))
        .at(145, machine.idle());
    // The blade chain; each blow turns into its stronger variant when empowered.
    const kit::Step chainOpens2 = seq(machine.opens(Slot::attack, "砍2"), machine.reopens(Slot::bisha),
                                      machine.reopens(Slot::bishaSUPER), machine.reopens(Slot::skill1), machine.reopens(Slot::skill2));
    const kit::Step chainOpens3 = seq(machine.opens(Slot::attack, "砍3"), machine.reopens(Slot::bisha),
                                      machine.reopens(Slot::bishaSUPER), machine.reopens(Slot::skill1), machine.reopens(Slot::skill2));
    move("砍1", 146, M.blow(23, {M.hand("k1", 7, 10)}))
        .at(153, when(empowered(), machine.gotoAndPlay("J1J1")))
        .at(155, machine.movePercent(0.5, 0))
        .at(160, chainOpens2, machine.stopMove())
        .at(168, machine.idle());
    move("J1J1", 169, M.blow(26, {M.hand("J1", 6, 9)}))
        .at(173, machine.movePercent(0.5, 0))
        .at(178, machine.stopMove())
        .at(186, chainOpens2)
        .at(187, korvan.set(0))
        .at(194, machine.idle());
    move("砍2", 195, M.blow(19, {M.hand("k2", 6, 9)}))
        .at(197, when(empowered(), machine.gotoAndPlay("j2j2")))
        .at(200, machine.movePercent(1.3, 0), machine.dampingPercent(0.1, 0))
        .at(204, chainOpens3, machine.stopMove())
        .at(213, machine.idle());
    move("j2j2", 214, M.thrust(26, {M.tip("J2", 5, 8)}))
        .at(217, machine.movePercent(1.3, 0), machine.dampingPercent(0.1, 0))
        .at(221, machine.stopMove())
        .at(231, chainOpens3)
        .at(232, korvan.set(0))
        .at(239, machine.idle());
    // The third blow springs back off the opponent and lands on "Land".
    move("砍3", 240, M.thrust(12, {M.tip("k3", 5, 8, 160, 80)}))
        .at(241, when(empowered(), machine.gotoAndPlay("J3J3")))
        .at(244, machine.movePercent(1.85, 0), machine.dampingPercent(0.1, 0))
        .enters("oh", 252)
        .at(251, korvan.set(0), machine.setTouchFloor("Land", true), machine.movePercent(-2, -1), machine.dampingPercent(0, 0.1))
        .at(258, machine.loop("oh"));
    move("Land", 259, M.crouch())
        .at(259, machine.stopMove())
        .at(265, machine.idle());
    move("J3J3", 266, M.thrust(21, {M.tip("J2x", 6, 9)}))
        .at(271, machine.movePercent(1.85, 0), machine.dampingPercent(0.1, 0))
        .at(286, machine.gotoAndPlay("ah"));
    move("ah", 287, M.blow(29, {M.hand("k4", 8, 11), M.body("k4e", 8, 11)}))
        .at(294, machine.movePercent(1, 0))
        .at(302, machine.reopens(Slot::bishaUP), machine.reopens(Slot::zhao3), machine.reopens(Slot::dash), machine.stopMove())
        .at(310, machine.endAct())
        .at(315, machine.idle());
    // The rush: a zero-damage grab whose landing, tested on every frame, leads to "hit";
    // a grab that lands only on the last frame is lost to neutral.
    const kit::Step grabbed = when(fighter.justHit("range"), machine.gotoAndPlay("hit"));
    move("招1", 316, M.thrust(28, {M.body("range", 3, 27)}))
        .at(319, grabbed, machine.movePercent(3, 0), effect.shadow(0, 0, 0))
        .at(320, grabbed, machine.addQi(10))
        .at({321, 325, 328, 332, 335, 339, 342}, grabbed, effect.walk())
        .at({322, 323, 324, 326, 327, 329, 330, 331, 333, 334, 336, 337, 338, 340, 341}, grabbed)
        .at(343, grabbed, machine.idle(), machine.stopMove());
    // The opponent held at "lmao" for the blows that follow the grab.
    place(344, 500, "lmao", [] { return rt::make<rt::Sprite>(); }).at(60, 0);
    move("hit", 344, M.gather(36))
        .at(344, machine.stopMove(), effect.endShadow(), machine.moveTarget({.followmc = "lmao", .speed = 0}))
        .at(345, when(empowered(), machine.gotoAndPlay("oiban")))
        .at(346, effect.shake(4, 4))
        .at(377, machine.addAttacker(linkedAs("neva", "Symbol29_53"), here))
        .enters("loop dis", 380)
        .at(379, machine.setTouchFloor("Land", true), machine.movePercent(-2, -1.4), machine.dampingPercent(0, 0.1))
        .at(382, machine.loop("loop dis"));
    move("oiban", 385, M.blow(32, {M.body("dap", 4, 7, 160, 140)}))
        .at(385, machine.stopMove(), effect.endShadow(), machine.moveTarget({.followmc = "lmao", .speed = 0}))
        .at(386, effect.shake(6, 6))
        .at(402, korvan.set(0))
        .at(416, machine.gotoAndPlay("f"));
    move("f", 417, M.blow(28, {M.hand("WJ1", 12, 15)}))
        .at(431, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(437, machine.opens(Slot::skill2, "WJ2"))
        .at(441, machine.endAct())
        .at(444, machine.idle());
    move("WJ2", 445, M.blow(30, {M.hand("WJ2", 3, 6), M.hand("WJ22", 16, 19)}))
        .at(450, effect.endShadow())
        .at(451, machine.movePercent(1.25, 0))
        .at(461, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(467, machine.opens(Slot::skill2, "WJ3"), machine.reopens(Slot::zhao1), machine.reopens(Slot::bishaSUPER),
            machine.reopens(Slot::bisha))
        .at(471, machine.endAct())
        .at(474, machine.idle());
    move("WJ3", 475, M.thrust(26, {M.tip("WJ3", 2, 5), M.tip("WJ33", 10, 13)}))
        .at(476, effect.endShadow(), machine.stopMove(), machine.moveTarget({.followmc = "lmao", .speed = 0}))
        .at(493, machine.opens(Slot::zhao1, "WJ3"), when(empowered(), machine.reopens(Slot::bisha)), machine.reopens(Slot::bishaSUPER))
        .at(497, machine.endAct())
        .at(500, machine.idle());
    // The dashing cut (down and attack) and the rising blow (up and super, which the blow's
    // own window and the last empowered blow's open again).
    move("砍技1", 501, M.thrust(18, {M.tip("WJ4", 4, 7)}))
        .at(505, effect.dash(), machine.movePercent(4, 0), machine.dampingPercent(0.1, 0))
        .at(518, machine.idle());
    move("上必杀", 519, M.blow(41, {M.hand("k4", 6, 9)}))
        .at(522, machine.movePercent(1, 0))
        .at(528, machine.dampingPercent(0.05, 0))
        .at(545, machine.reopens(Slot::bishaUP), machine.reopens(Slot::zhao3), machine.reopens(Slot::dash))
        .at(553, machine.endAct())
        .at(559, machine.idle());
    // The time stop, launched where the fighter stands.
    move("招2", 560, M.gather(41))
        .at(571, machine.addQi(5))
        .at(574, machine.addAttacker(timeStop, {.gravity = false}))
        .at(601, machine.idle());
    // The second rush: its grab test runs after the frame's other steps, so a grab that lands
    // on the last frame still leads to "hito".
    const kit::Step grabbedLow = when(fighter.justHit("range"), machine.gotoAndPlay("hito"));
    move("摔1", 602, M.thrust(25, {M.body("range", 0, 24)}))
        .at(602, effect.shadow(0, 0, 0), machine.movePercent(3, 0), grabbedLow)
        .at({603, 605, 606, 607, 609, 610, 612, 613, 614, 616, 617, 619, 620, 621, 623, 624}, grabbedLow)
        .at({604, 608, 611, 615, 618, 622, 625}, effect.walk(), grabbedLow)
        .at(626, machine.idle(), grabbedLow);
    // Each rush's grab box stands its whole run but strikes once: its landing leads away.
    repeats("range", 1);
    // Held, the opponent drains into qi: 3 a frame from 630 to 644.
    move("hito", 627, M.blow(22, {M.hand("sh12", 19, 21)}))
        .enters("ahah", 646)
        .at(630, effect.startShake(0, 2), machine.addQi(3))
        .during(631, 643, machine.addQi(3))
        .at(644, machine.opens(Slot::zhao2, "ahah"), machine.addQi(3))
        .at(645, effect.endShake())
        .at(648, machine.idle());
    // The throw, and the feint that turns into the third blow.
    move("摔2", 768, M.thrust(12, {M.hand("sh1", 2, 5)}))
        .at(769, machine.addQi(10))
        .at(773, when(empowered(), machine.gotoAndPlay("J1J1")))
        .at(779, machine.idle());
    move("招3", 780, M.blow(73, {M.hand("zh3", 8, 11)}))
        .at(799, machine.addQi(20))
        .at(803, machine.gotoAndPlay("砍3"))
        .at(852, machine.idle());
    // The power-up (the super) behind the "kelvo" screen; used again while empowered it
    // plays "ding".
    move("必杀", 853, M.gather(72))
        .at(860, when(empowered(), machine.gotoAndPlay("ding")))
        .at(861, effect.bisha(false, "kelvo"))
        .at(894, korvan.set(1))
        .at(924, effect.endBisha(), machine.idle());
    // The bound clock "yuh" (the movie's NANIIII_65) launched behind a super screen, on the
    // up transformation key (300 qi).
    move("万解W", 925, M.gather(60))
        .at(931, effect.bisha(false))
        .at(967, effect.endBisha())
        .at(970, effect.shake(0, 7), machine.addAttacker(linkedAs("yuh", "NANIIII_65"), here))
        .at(980, korvan.set(0))
        .at(1017, machine.idle());
    // The counter stance: behind the "kelvo" screen a hit on the fighter turns into "必杀1".
    move("ding", 1018, M.guard())
        .at(1153, effect.bisha(false, "kelvo"))
        .at(1187, machine.setHurtAction("必杀1"), effect.endBisha())
        .at(1230, machine.idle());
    // The ultimate: the opponent held at "A" before the clock face (the movie's
    // Symbol33_56) while four strikes land: two blows, the movie's `kuko_59`, its thrown blade
    // `daodao_44` (whose landing plays "shit", the ultimate going on from there) and two
    // more blows.
    place(1414, 1770, "A", [] { return rt::make<rt::Sprite>(); }).at(70, -30);
    move("超必杀", 1231, M.gather(80))
        .enters("shit", 1625)
        .at(1277, effect.bisha(true, "kelvo"))
        .at(1411, effect.endBisha())
        .at(1413, machine.isApplyG(false), machine.addAttacker(linkedAs("uay", "Symbol33_56"), here))
        .at(1414, fighter.moveToTarget(-45, std::nullopt, false), machine.moveTarget({.followmc = "A", .speed = 0}))
        .at(1458, effect.shake(7, 0), machine.addAttacker(K, here))
        .at(1539, effect.shake(7, 7), machine.addAttacker(linkedAs("K2", "kuko_59"), here))
        .at(1617, effect.shake(0, 7), machine.addAttacker(linkedAs("K3", "daodao_44"), here))
        .at(1693, machine.addAttacker(K4, here))
        .at(1694, machine.movePercent(2.5, 0), machine.dampingPercent(0.1, 0), effect.shake(7, 7))
        .at(1769, korvan.set(0))
        .at(1770, machine.idle());
    move("必杀1", 1771, M.blow(92, {M.body("bs", 6, 9, 180, 140)}))
        .at(1803, korvan.set(0))
        .at(1862, machine.idle());
    // The air super: two downward cuts that a guard holds whichever way it faces.
    move("空中必杀", 1863, M.leap(14, {M.body("sbs", 2, 5), M.body("sbs2", 8, 11)}))
        .at(1876, machine.idle());
    // The intro, the win and the lose each clear the empowered mode; the last two hold
    // their final frame.
    move("开场", 1877, M.intro())
        .at(1888, korvan.set(0), effect.startShake(0, 5))
        .at(1985, effect.endShake())
        .at(2001, machine.idle());
    move("胜利", 2002, M.win())
        .at(2029, korvan.set(0))
        .at(2113, machine.stop());
    move("失败", 2114, M.lose())
        .at(2117, korvan.set(0))
        .at(2176, machine.stop());
    // The direct switch, on the down transformation key (300 qi): the second form in
    // neutral, without its intro.
    move("万解S", 695, M.gather(72))
        .at(695, korvan.set(0), effect.bisha(false, "morvak"))
        .at(765, effect.endBisha())
        .at(766, toForm(3))
        .at(767, machine.idle());
    move("万解", 2263, M.gather(137))
        .at(2263, effect.startWanKai("岚生3"))
        .at(2285, effect.shine(16776960), effect.startShake(0, 3))
        .at(2400, fighter.doWanKai());
    engineLabels(lastMoveFrame + 1, M);
}

kit::Test KelvoFirstClip::empowered() const {
    return [this] {
        const rt::Value mode = rt::getIfSet(*home.require(), "korvan");
        return mode.isNumber() && mode.toNumber() == 1;
    };
}

void KelvoFirstClip::indicate() {
    // A form switch took the clip off its root.
    if (!parent()) return;
    auto indicator = getChildByName("aa");
    if (!indicator) return;
    // Unset until a move first writes it: not empowered.
    indicator->visible = empowered()();
}

}  // namespace twoFormStopFighter
