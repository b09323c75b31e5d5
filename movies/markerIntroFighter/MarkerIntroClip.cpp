/*
 * Builds the fighter's timeline as rows of labelled moves, each with a sketched pose, strikes and
 * steps attached to frames. The constructor sets up the identity marker and range boxes, then
 * calls one function for each group of moves. Moves join by label: a step opens a slot for a
 * follow-up, jumps on a condition, or returns to idle. The airdash flag links jumps, landings and
 * the dash, and the Variant settles where the two clips differ.
 */
#include "MarkerIntroClip.h"

#include "EffectClip.h"
#include "MarkerIntroLook.h"
#include "MarkerIntroParts.h"

namespace markerIntroFighter {

using kit::Slot;
using kit::when;
using L = MarkerIntroLook;
using P = MarkerIntroParts;

// Takes strikes in the first clip's frame numbers and makes them relative to the move: 692 to 695
// in a move starting at 687 become 5 to 8. The shift is left out here because the move itself
// starts at f(687). `first` must therefore be the same unshifted number as in the move's row.
std::vector<kit::Strike> MarkerIntroClip::from(int first, std::vector<kit::Strike> strikes) {
    for (auto& s : strikes) {
        s.from -= first;
        s.to -= first;
    }
    return strikes;
}

kit::Step MarkerIntroClip::trail() const { return effect.shadow(-255, -255, -255); }

kit::Step MarkerIntroClip::flash(uint32_t color) const { return effect.shine(color); }

// The base is built before variant_ exists, so the frame count reads the parameter. The calls in
// the body can use f(), since variant_ is set by then.
MarkerIntroClip::MarkerIntroClip(Variant variant)
    : CharacterClip(2302 + variant.shift, L::figure()), variant_(variant) {
    set("IS_VEXAR_ALTER", IS_VEXAR_ALTER);
    // Boxes start at x 0 and end at y 0, except "tkanmian", which runs from -60 to 140 and so
    // reaches below the fighter.
    rangeBoxes({{"kanmian", {0, -130, 140, 130}}, {"tkanmian", {0, -60, 140, 200}}, {"kj1mian", {0, -130, 420, 130}},
                {"kj2mian", {0, -160, 150, 160}}, {"zh1mian", {0, -130, 600, 130}}, {"zh2mian", {0, -130, 260, 130}},
                {"zh3mian", {0, -130, 220, 130}}, {"bsmian", {0, -150, 260, 150}}, {"sbsmian", {0, -130, 400, 130}},
                {"cbsmian", {0, -150, 300, 150}}});
    movement();
    airMoves();
    groundChain();
    specials();
    projectileChain();
    skills();
    supers();
    closings();
}

void MarkerIntroClip::movement() {
    const auto& M = P::sketch();
    // The second clip gets an empty step, so one row serves both variants.
    const kit::Step dashShake = variant_.airDashShakes ? effect.shake(2, 2) : kit::Step{};

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand());
    move("防御", 2, M.guard());
    move("防御恢复", 6, M.guard());
    move("走", 9, M.walk())
        .at(33, machine.loop("走"));
    // The airdash test stands on frame 40, before the effects and the dash of 41 and 42, so a dash
    // in the air leaves for "空中瞬步" without starting the ground one.
    move("瞬步", 34, M.dash())
        .at(40, when(airdash.is(1), machine.gotoAndPlay("空中瞬步")))
        .at(41, effect.shake(2, 2), trail(), launch(P::dashmc))
        .at(42, machine.dash(4), machine.opens(Slot::bishaUP))
        .at(51, machine.dashStop())
        .at(53, machine.idle());
    move("空中瞬步", 54, M.dash())
        .at(54, machine.dash(4.5), machine.opens(Slot::bishaUP), dashShake, trail(), launch(P::dashmc))
        .at(63, machine.dashStop())
        .at(64, machine.idle());
    // Every jump label writes airdash itself, so the flag does not depend on which of them played
    // before.
    move("起跳", f(72), M.crouch())
        .at(f(72), airdash.set(1))
        .held();
    move("跳", f(77), M.air())
        .at(f(77), airdash.set(1))
        .held();
    move("跳中", f(82), M.air())
        .at(f(82), airdash.set(1))
        .held();
    // With 1 a dash begun while falling becomes the air dash; with 0 it stays the ground dash.
    move("落", f(87), M.air())
        .at(f(87), airdash.set(variant_.fallIsAir ? 1 : 0))
        .held();
    move("落地", f(92), M.crouch())
        .at(f(92), airdash.set(0))
        .at(f(100), machine.idle());
    move("被打", f(101), M.hurt());
    move("击飞", f(110), M.air());
    move("击飞_落", f(116), M.air());
    move("击飞_弹", f(122), M.lying());
    move("击飞_倒", f(128), M.lying());
    move("击飞_起", f(150), M.getUp())
        .at(f(174), machine.idle());
    move("起身", f(175), M.getUp())
        .at(f(184), machine.movePercent(-1.5, 0))
        .at(f(191), machine.idle());
}

void MarkerIntroClip::airMoves() {
    const auto& M = P::sketch();
    const auto& S = P::strikes();

    move("跳砍", f(687), M.leap(23, from(687, {S.foot("tkatm", 692, 695)})))
        .at(f(695), machine.setAirMove(true))
        .at(f(701), machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::bishaAIR))
        .at(f(706), machine.endAct())
        .at(f(709), machine.idle());
    // Frames 716 to 723 repeat, with the strike inside the loop. The touch-floor target is set on
    // 715, before the loop begins, because no row in the loop leads to the landing.
    move("跳招", f(710), M.leap(14, from(710, {S.foot("tz1atm", 716, 719, 150, 160)})))
        .enters("跳招循环", f(716))
        .at(f(713), machine.addQi(5), machine.isApplyG(false), machine.writes(Slot::zhao3, "跳招-上"),
            machine.writes(Slot::zhao2, "跳招-下"))
        .at(f(714), machine.endAct())
        .at(f(715), machine.move(0, 20), machine.setTouchFloor("跳招落地", true))
        .at(f(723), machine.loop("跳招循环"));
    // This landing does not pass through "落地", so it clears airdash itself.
    move("跳招落地", f(724), M.blow(25, from(724, {S.around("tz2atm", 726, 729)})))
        .at(f(724), airdash.set(0))
        .at(f(735), machine.endAct())
        .at(f(748), machine.idle());
    move("跳招-上", f(749), M.leap(21, from(749, {S.around("tzsatm", 750, 753, 240, 320, 80)})))
        .at(f(749), machine.addQi(5), machine.setSteelBody(true), machine.move(17, -15), trail(), effect.dash())
        .at(f(752), machine.damping(0.9, 0.9))
        .at(f(761), machine.opens(Slot::zhao2, "跳招-下"))
        .at(f(765), machine.endAct())
        .at(f(769), machine.idle());
    // The dive strikes again on each turn of its loop while it passes through the opponent.
    repeats("tzxatm", 2);
    // The fighter first pulls back and up, and the dive speed and landing target are set on 777,
    // one frame before the loop that strikes.
    move("跳招-下", f(770), M.leap(13, from(770, {S.foot("tzxatm", 778, 781, 110, 110)})))
        .enters("跳招-下攻击", f(778))
        .at(f(771), machine.move(-13, -13), machine.damping(0.5, 0.5), machine.endAct())
        .at(f(776), launch(P::ksumc))
        .at(f(777), machine.setTouchFloor("跳招-下落地", true), machine.movePercent(5, 3))
        .at(f(782), machine.loop("跳招-下攻击"));
    move("跳招-下落地", f(783), M.crouch())
        .at(f(783), airdash.set(0))
        .at(f(794), machine.idle());
}

void MarkerIntroClip::groundChain() {
    const auto& M = P::sketch();
    const auto& S = P::strikes();
    const kit::Step firstSuper = variant_.firstOpensSuper ? machine.opens(Slot::bisha) : kit::Step{};
    const kit::Step fourthUp = variant_.fourthOpensUpSuper ? machine.opens(Slot::bishaUP) : kit::Step{};

    move("砍1", f(795), M.blow(30, from(795, {S.fist("k1atm", 806, 808)})))
        .at(f(806), machine.movePercent(0.5, 0))
        .at(f(809), machine.stopMove())
        .at(f(813), machine.opens(Slot::attack, "砍2"), machine.opens(Slot::dash), firstSuper)
        .at(f(816), machine.endAct())
        .at(f(824), machine.idle());
    // Both bounds are 20, so the shortcut to "砍6" opens only for that one target state.
    move("砍2", f(825), M.blow(18, from(825, {S.foot("k2atm", 828, 830)})))
        .at(f(828), machine.movePercent(1.5, 0))
        .at(f(829), effect.shake(0, 3))
        .at(f(830), machine.stopMove())
        .at(f(834), machine.opens(Slot::zhao3), machine.opens(Slot::attack, "砍3"),
            when(fighter.targetStateBetween(20, 20), machine.opens(Slot::zhao1, "砍6")))
        .at(f(838), machine.endAct())
        .at(f(842), machine.idle());
    move("砍3", f(843), M.thrust(27, from(843, {S.fist("k3atm", 851, 854, 120, 90)})))
        .at(f(851), machine.movePercent(2, 0))
        .at(f(854), machine.stopMove())
        .at(f(855), machine.opens(Slot::zhao2), machine.opens(Slot::attack, "砍4"), machine.opens(Slot::skill2, "砍技22"))
        .at(f(862), machine.endAct())
        .at(f(869), machine.idle());
    // The chain goes on to "砍6" from here; there is no row for a fifth blow.
    move("砍4", f(870), M.blow(17, from(870, {S.foot("k4atm", 873, 876, 120, 90)})))
        .at(f(879), machine.opens(Slot::attack, "砍6"), machine.opens(Slot::skill1), machine.opens(Slot::zhao3),
            machine.opens(Slot::bishaSUPER), fourthUp)
        .at(f(883), machine.endAct())
        .at(f(886), machine.idle());
    // "砍7" is reached through a hit of the strike "k7atm"; on a miss the move runs on to idle at
    // 910.
    move("砍6", f(887), M.thrust(24, from(887, {S.fist("k7atm", 888, 891, 110, 110)})))
        .at(f(887), machine.move(15, 0), machine.damping(1.5, 0))
        .at(f(893), machine.justHitToPlay("k7", "砍7", false, true))
        .at(f(898), machine.endAct())
        .at(f(910), machine.idle());
    move("砍7", f(911), M.blow(18, from(911, {S.around("k61atm", 912, 914), S.around("k62atm", 918, 921)})))
        .at(f(913), effect.shake(3, 0), launch(P::k6mc))
        .at(f(917), machine.opens(Slot::zhao1))
        .at(f(928), machine.idle());
}

}  // namespace markerIntroFighter
