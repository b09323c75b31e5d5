#include "KelvoSecondClip.h"

#include "KelvoLook.h"
#include "KelvoTimeStop.h"
#include "rt/Random.h"
#include "rt/Sprite.h"

namespace twoFormStopFighter {

using kit::Slot;
using kit::seq;
using kit::when;
using L = KelvoLook;

namespace {

const kit::Child timeStop = kit::child<KelvoTimeStop>("lua");
// Started at the opponent and kept on it.
const kit::Axis onTarget{.moveToTarget = true, .followTarget = true};
// A draw of the backstep chain: below one half.
const kit::Test coin = [] { return rt::random() < 0.5; };

}  // namespace

KelvoSecondClip::KelvoSecondClip()
    : KelvoClip(lastMoveFrame + engineLabelFrames, L::second(), L::violetColor) {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, moto.start(), effect.endBisha())
        .at(2, effect.endBisha(), moto.start())
        .at(17, when(view.onScreen(), view.thirdChildShown()));
    move("走", 20, M.walk())
        .at({26, 38}, effect.walk())
        .at(41, machine.loop("走"));
    move("瞬步", 44, M.dash())
        .at(44, machine.dash(18), machine.reopens(Slot::bisha), machine.reopens(Slot::bishaUP), machine.reopens(Slot::bishaSUPER),
            effect.dash())
        .at(46, machine.dashStop())
        .at(51, machine.idle());
    // The air attacks: the jump cut opens the air skill, whose catch opens the dive "kj".
    move("跳砍", 52, M.leap(37, {M.hand("tz", 6, 9)}))
        .at(67, machine.opens(Slot::skillAIR, "跳招"))
        .at(88, machine.idle());
    // The rising cut (up and attack); its gravity and air steering rows change nothing on
    // the ground.
    move("砍技2", 89, M.blow(15, {M.body("kj1", 4, 7)}))
        .at(93, machine.isApplyG(false), machine.setAirMove(true))
        .at(103, machine.idle());
    move("跳招", 104, M.leap(13, {M.body("kj2", 2, 5), M.body("kj21", 6, 9)}))
        .at(105, machine.isApplyG(false), machine.setAirMove(true))
        .at(113, machine.opens(Slot::attackAIR, "kj"))
        .at(116, machine.idle());
    // The dive: down ahead until the ground, landing on "跳招3" with the movie's crash
    // `crash____32`. Its box stands 4 of the loop's 7 frames: one hit on the way down.
    move("kj", 117, M.leap(21, {M.body("zelk", 15, 18, 200, 160)}))
        .enters("跳招2", 131)
        .at(127, machine.isApplyG(false))
        .at(130, machine.addQi(5), machine.setTouchFloor("跳招3", true), machine.isApplyG(true), machine.movePercent(3.5, 3),
            effect.shadow(0, 0, 0))
        .at(137, machine.loop("跳招2"));
    move("跳招3", 138, M.gather(7))
        .at(138, effect.endShadow(), machine.addAttacker(linkedAs("aiaiaiaia", "crash____32"), here))
        .at(144, machine.idle());
    // The blade chain.
    const auto chainOpens = [this](const char* next) {
        return seq(machine.opens(Slot::attack, next), machine.reopens(Slot::zhao1), machine.reopens(Slot::bisha),
                   machine.reopens(Slot::bishaSUPER), machine.reopens(Slot::skill1), machine.reopens(Slot::skill2),
                   machine.reopens(Slot::attackAIR));
    };
    move("砍1", 145, M.blow(24, {M.hand("k1", 7, 10)}))
        .at(155, machine.movePercent(0.5, 0))
        .at(159, chainOpens("砍2"))
        .at(160, machine.stopMove())
        .at(168, machine.idle());
    move("砍2", 169, M.blow(19, {M.hand("k2", 6, 9)}))
        .at(174, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(178, chainOpens("砍3"))
        .at(179, machine.stopMove())
        .at(187, machine.idle());
    move("砍3", 188, M.thrust(23, {M.tip("k3", 6, 9, 160, 80)}))
        .at(193, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(198, chainOpens("k4"))
        .at(210, machine.idle());
    // The teleport past the opponent.
    move("招1", 211, M.dash())
        .at(212, fighter.moveToTarget(40, std::nullopt, false), effect.dash())
        .at(215, fighter.setDirectToTarget())
        .at(218, effect.shake(6, 0))
        .at(228, machine.idle());
    move("k4", 229, M.blow(38, {M.hand("k4", 14, 17)}))
        .at(245, machine.movePercent(1, 0))
        .at(253, machine.reopens(Slot::bishaUP), machine.reopens(Slot::zhao3), machine.reopens(Slot::dash), machine.stopMove())
        .at(261, machine.endAct())
        .at(266, machine.idle());
    // The super: the movie's BAKACNA_77 as "TEO".
    move("必杀", 267, M.gather(18))
        .at(273, machine.addAttacker(linkedAs("TEO", "BAKACNA_77"), here))
        .at(285, machine.idle());
    // The time stop, launched where the fighter stands.
    move("招2", 286, M.gather(111))
        .at(375, machine.addAttacker(timeStop, {.gravity = false}))
        .at(383, machine.reopens(Slot::bisha), machine.reopens(Slot::bishaSUPER), machine.opens(Slot::attack, "k4"))
        .at(396, machine.idle());
    move("砍技1", 397, M.thrust(71, {M.tip("zelka", 34, 37)}))
        .at(430, machine.movePercent(1, 0))
        .at(436, machine.dampingPercent(0.05, 0))
        .at(453, machine.reopens(Slot::bishaUP), machine.reopens(Slot::zhao3), machine.reopens(Slot::dash))
        .at(461, machine.endAct())
        .at(467, machine.idle());
    // The rush: when the box "w" meets the opponent, "u2" carries it at "movemc" and opens
    // "hide", which carries it again.
    hitBox("w", 478, 490, {0, -120, 90, 120});
    move("摔1", 468, M.thrust(24))
        .at(478, machine.movePercent(4.5, 0), effect.dash(), effect.shadow(0, 0, 0), machine.setHitTarget("w", "u2"))
        .at(490, effect.endShadow())
        .at(491, machine.idle());
    place(492, 710, "movemc", [] { return rt::make<rt::Sprite>(); }).at(60, 0);
    place(1093, 1144, "movemc", [] { return rt::make<rt::Sprite>(); }).at(60, 0);
    const kit::Step carried = machine.moveTarget({.followmc = "movemc", .speed = 0});
    move("u2", 492, M.blow(87, {M.body("U2U2", 30, 33)}))
        .at(494, machine.stopMove(), effect.endShadow())
        .at(496, carried)
        .at(520, machine.opens(Slot::skill2, "hide"))
        .at(539, machine.endAct())
        .at(541, effect.shake(0, 6))
        .at(578, machine.idle());
    move("hide", 579, M.blow(132, {M.hand("hide", 20, 23), M.body("hide2", 60, 63)}))
        .at(636, carried)
        .at(710, machine.idle());
    // The grab that the feint "招3" ends in: it drains the opponent into qi (3.5 a frame from
    // 723 to 730), opening "SU".
    move("grab", 711, M.thrust(26, {M.hand("sh1k", 3, 6), M.hand("sh12", 18, 21)}))
        .at(723, effect.startShake(0, 3.5), machine.addQi(3.5))
        .during(724, 729, machine.addQi(3.5))
        .at(730, machine.opens(Slot::zhao2, "SU"), machine.addQi(3.5))
        .at(731, effect.endShake())
        .at(736, machine.idle());
    move("SU", 737, M.blow(37, {M.hand("sh2", 4, 7), M.hand("sh22", 14, 17)}))
        .at(773, machine.idle());
    // The switch back, on the down transformation key (300 qi): the first form in neutral,
    // without its intro.
    move("万解S", 774, M.gather(22))
        .at(785, toForm(2))
        .at(795, machine.idle());
    // The throw; and the feint, which turns into the grab as the first form's feint turns
    // into its third blow (its frames past 842 never show).
    move("摔2", 796, M.blow(31, {M.hand("zh1", 6, 9), M.hand("zh11", 14, 17), M.body("zh2", 22, 25)}))
        .at(808, machine.addQi(10))
        .at(826, machine.idle());
    move("招3", 827, M.blow(65, {M.hand("sh1", 5, 8, 120, 80), M.hand("zh3", 10, 13, 120, 80)}))
        .at(838, machine.addQi(20))
        .at(842, machine.gotoAndPlay("grab"))
        .at(891, machine.idle());
    // The up-super: behind the "morvak" screen, then the orb (the movie's flying checker)
    // thrown while the fighter slides back.
    move("上必杀", 892, M.gather(108))
        .at(899, effect.bisha(false, "morvak"))
        .at(908, effect.startShake(0, 4))
        .at(975, effect.endShake())
        .at(978, effect.endBisha())
        .at(979, machine.movePercent(-2.5, 0), machine.dampingPercent(0.1, 0),
            machine.addAttacker(linkedAs("iaia", "ayayayayaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa_89"), here))
        .at(999, machine.idle());
    // The guard aura "WOA" under a close-up, the HUD hidden, on the up transformation key
    // (300 qi); with "WOA" already out the move turns into the rush "newWI", whose box "wm"
    // leads to the carry "moc".
    move("万解W", 1000, M.gather(75))
        .at(1000, when(machine.hasAttacker("WOA"), machine.gotoAndPlay("newWI")))
        .at(1001, view.thirdChildHidden(), view.focusSelf(3), machine.addAttacker(linkedAs("aaaaa", "dapdasukacna_74"), here))
        .at(1031, effect.shake(0, 6), machine.addAttacker(linkedAs("WOA", "Symbol54_97"), here))
        .at(1073, view.thirdChildShown(), effect.endBisha())
        .at(1074, machine.idle());
    hitBox("wm", 1077, 1091, {0, -120, 50, 120});
    move("newWI", 1075, M.thrust(18, {M.body("NEWWI", 2, 5, 200, 140)}))
        .at(1077, effect.dash(), machine.movePercent(4, 0), effect.shadow(0, 0, 0), machine.setHitTarget("wm", "moc"))
        .at(1091, effect.endShadow())
        .at(1092, machine.idle());
    move("moc", 1093, M.blow(52, {M.body("NEWWI2", 20, 23)}))
        .at(1095, machine.stopMove(), effect.endShadow(), view.focusSelf(3), carried)
        .at({1125, 1128}, effect.endBisha())
        .at(1144, machine.idle());
    // The ultimate: behind the "morvak" screen with the HUD hidden, then "U" (the movie's
    // Symbol62_106) kept on the opponent, who stays hittable while its hurt label shows.
    // Its own two blows stand one frame each: the keep-hittable step would let a longer box
    // strike on every frame.
    move("超必杀", 1145, M.gather(399, {M.body("bs1", 240, 240, 360, 160), M.body("bs2", 380, 380, 360, 160)}))
        .at(1165, view.thirdChildHidden(), effect.bisha(false, "morvak"))
        .at(1378, effect.endBisha(),
            machine.addAttacker(linkedAs("U", "Symbol62_106"), {.x = onTarget, .y = onTarget, .gravity = false}), hitsUp.start())
        .at(1527, hitsUp.stop())
        .at(1542, view.thirdChildShown())
        .at(1543, machine.idle());
    // A hit taken while "WOA" is out: the counter.
    move("moto", 1544, M.blow(148, {M.body("sbs", 20, 23)}))
        .at(1691, machine.idle());
    move("空中必杀", 1692, M.leap(48, {M.body("cbs", 4, 7)}))
        .at(1706, machine.idle());
    move("开场", 1740, M.intro())
        .at(1796, effect.endWanKai())
        .at(1797, machine.idle());
    // The win and the lose hold their last frame.
    move("胜利", 1798, M.win())
        .at(1873, machine.stop());
    move("失败", 1874, M.lose())
        .at(1894, machine.stop());
    // The transformation finds no form after this one: the root stays, the next frame ends
    // the transformation screen (which would otherwise hold the fight), and the clip plays
    // on into the backstep chain: each draw below one half jumps to the next blow, the
    // slots closed; otherwise the fighter slides back with a shadow trail into neutral.
    const kit::Step slide = seq(effect.shadow(0, 0, 0), machine.movePercent(-1.5, 0), machine.dampingPercent(0.1, 0));
    const auto draw = [this](const char* next) { return seq(when(coin, machine.gotoAndPlay(next)), machine.endAct()); };
    move("万解", 1910, M.gather(137))
        .at(1910, effect.startWanKai("岚生3"))
        .at(1932, effect.shine(16776960), effect.startShake(0, 3))
        .at(2047, fighter.doWanKai())
        .at(2048, effect.endWanKai(), machine.gotoAndPlay("后撤"));
    move("后撤", 2049, M.blow(48, {M.hand("k1", 20, 23)}))
        .at(2080, draw("random"))
        .at(2081, slide)
        .at(2096, machine.idle());
    move("random", 2097, M.blow(33, {M.hand("k2", 8, 11)}))
        .at(2112, draw("random2"))
        .at(2113, slide)
        .at(2129, machine.idle());
    move("random2", 2130, M.blow(30, {M.hand("k3", 4, 7)}))
        .at(2141, draw("random3"))
        .at(2142, slide)
        .at(2159, machine.idle());
    move("random3", 2160, M.blow(26, {M.hand("zelka", 2, 4)}))
        .at(2165, draw("random4"))
        .at(2166, slide)
        .at(2185, machine.idle());
    move("random4", 2186, M.thrust(22))
        .at(2187, draw("random5"))
        .at(2188, slide)
        .at(2207, machine.idle());
    move("random5", 2208, M.blow(37, {M.hand("zelk", 6, 9)}))
        .at(2223, slide)
        .at(2244, machine.idle());
    engineLabels(lastMoveFrame + 1, M);
}

void KelvoSecondClip::guard() {
    // A form switch took the clip off its root.
    if (!parent()) return;
    guardStance();
}

}  // namespace twoFormStopFighter
