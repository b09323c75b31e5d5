/*
 * Builds the boss's whole character as one timeline of 2011 frames, cut into labelled moves that
 * each join a sketch of poses and boxes to steps on set frames. Play enters at a label; a step may
 * open slots that lead to other labels, or set a check that jumps when a box touches or the
 * fighter is hurt, and otherwise the move runs on to its idle step. Steps and separate `hitBox`
 * calls count frames of the whole timeline, boxes inside a sketch count from the move's start, so
 * shifting a move means changing the first two. The hover flag in the root and `isZhao3ing`
 * outlive a move.
 */
#include "BossClip.h"

#include "BlowArt.h"
#include "BossBonusClip.h"
#include "BossLook.h"
#include "BossRoot.h"
#include "EffectClip.h"
#include "GameSprites.h"
#include "rt/Random.h"

namespace bossModeFighter {

using kit::either;
using kit::following;
using kit::Slot;
using kit::unless;
using kit::when;
using L = BossLook;
using S = kit::MoveSketch;

namespace {

const kit::MoveSketch M{L::look(), L::cyanColor};

// `keepBonus` looks the bonus up by this name both as a running attacker and as a child of the
// clip, so the name must stay the same in all three places.
const kit::Child bossbuff = kit::child<BossBonusClip>("bossbuff");

// The black blade storm of the super: a run of four light cuts, then the heavy one, kept on
// the opponent.
const kit::Child heixia = kit::child<kit::EffectClip>(
    "heixia", kit::Effect{.frames = 56,
                          .boxes = {{"bs1atm", 4, 6, {-80, -150, 160, 150}},
                                    {"bs1atm", 12, 14, {-80, -150, 160, 150}},
                                    {"bs1atm", 20, 22, {-80, -150, 160, 150}},
                                    {"bs1atm", 28, 30, {-80, -150, 160, 150}},
                                    {"bsatm", 44, 47, {-100, -170, 200, 170}}},
                          .endActOn = 50,
                          .removals = {54},
                          .marks = {{.kind = kit::Mark::Kind::Slash, .from = 3, .to = 31, .x = 0, .y = -80, .size = 120,
                                     .color = L::violetColor},
                                    {.kind = kit::Mark::Kind::Blast, .from = 43, .to = 50, .x = 0, .y = -80, .size = 140,
                                     .color = L::cyanColor}},
                          .repeats = {{"bs1atm", 4}}});

}  // namespace

// The length has to cover the last move, the intro, which ends on frame 2011.
BossClip::BossClip() : CharacterClip(2011, L::figure()) {
    // The computer's range boxes, each as far as its move reaches (the air skill and the
    // supers that put the fighter on the opponent reach it anywhere near).
    rangeBoxes({{"kanmian", {0, -140, 130, 140}},  {"tkanmian", {0, -150, 130, 150}}, {"tzmian", {0, -200, 200, 200}},
                {"kj1mian", {0, -140, 150, 140}},  {"kj2mian", {0, -140, 260, 140}},  {"zh1mian", {0, -140, 140, 140}},
                {"zh2mian", {0, -140, 150, 140}},  {"zh3mian", {0, -180, 140, 180}},  {"bsmian", {0, -160, 240, 160}},
                {"sbsmian", {0, -170, 300, 170}},  {"kbsmian", {0, -200, 200, 200}},  {"cbsmian", {0, -170, 150, 170}}});
    // These calls only lay out frames. Moves name labels that a later call defines, such as 招3w,
    // which is played from `specials` and laid out in `hoverMoves`.
    standAndAir();
    attackChain();
    specials();
    supers();
    closingMoves();
    hoverMoves();
}

// The filter answers yes to every string, so nothing is kept back from the new figure.
void BossClip::wearWrath() {
    dress(L::wrathFigure(), [](const std::string&) { return true; });
}

// The root is asked each time the test runs, not when the move is laid out, because the variant is
// not settled yet while the constructor works.
kit::Test BossClip::boss() const {
    return [this] { return root<BossRoot>().isBoss.value(); };
}

kit::Test BossClip::hovering() const {
    return [this] { return root<BossRoot>().walkInAir.value(); };
}

kit::Step BossClip::walkInAir(bool on) const {
    return [this, on] { root<BossRoot>().setWalkInAir(on); };
}

// Runs on the first frame of every stand, so the bonus is put right whenever the fighter comes to
// rest. A boss without a running bonus launches it; one that has it running only clears away a
// child of that name left in the clip; a fighter that is no boss clears the child too and launches
// nothing.
kit::Step BossClip::keepBonus() {
    const kit::Step drop = [this] {
        if (auto child = getChildByName("bossbuff")) removeChild(child);
    };
    // Having a team is the sign that the fight has taken the fighter in; a missing sprite counts
    // as not yet.
    const kit::Test inFight = [this] {
        auto self = root<BossRoot>().self();
        return self && self->team();
    };
    // Nothing while the movie is being set up: the variant is known once the fighter is in
    // the fight's team.
    return when(inFight, either(boss(), either(machine.hasAttacker("bossbuff"), drop, machine.addAttacker(bossbuff, {.gravity = false})),
                                drop));
}

// Gives the first cut two meanings. On the ground it is a small step forward; while hovering it
// drops the hover, pays for an air attack, plays 跳砍 and lets gravity act again.
kit::Step BossClip::intoAirAttack() const {
    // The jump to 跳砍 goes straight to its label, so the cost is booked by hand: `airHitTimes` goes
    // down by one, for example from 1 to 0, and `jumpTimes` is set to 0. Without an action record
    // it throws and does not go on with half the change.
    const kit::Step spend = [this] {
        kit::sprites::addDamping(root<BossRoot>().self(), 0, 3);
        auto action = machine.ref().call("getAction").toObject();
        if (!action) throw rt::ScriptError("bossModeFighter: no action record");
        action->set("airHitTimes", action->get("airHitTimes").toNumber() - 1);
        action->set("jumpTimes", 0);
    };
    return either(hovering(), kit::seq(walkInAir(false), spend, machine.gotoAndPlay("跳砍"), machine.isApplyG(true)),
                  machine.movePercent(0.25, 0));
}

// The stand's first frame also lowers `isZhao3ing`, so the mark left by 招3 lasts until the fighter
// stands again. The boss's cyan shadow follows on frame 10, before the stand is held.
void BossClip::standAndAir() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, isZhao3ing.set(false), keepBonus())
        .at(10, when(boss(), effect.shadow(0, 255, 255)))
        .at(11)
        .held();
    move("走", 12, M.walk())
        .at({12, 20}, effect.walk())
        .at(25, machine.loop("走"));
    move("走1", 26, M.walk())
        .at(29, machine.loop("走1"));
    // The three supers can break into the dash from its first moving frame, 33; the dash itself
    // stops at 39, two frames before idle.
    move("瞬步", 30, M.dash())
        .at(33, machine.dash(4), effect.shadow(0, 255, 255), effect.dash(), machine.opens(Slot::bishaSUPER),
            machine.opens(Slot::bishaUP), machine.opens(Slot::bisha))
        .at(39, machine.dashStop())
        .at(41, machine.idle());
    move("防御", 42, M.guard()).held();
    move("防御恢复", 46, M.guard()).at(48).held();
    move("起跳", 49, M.crouch()).held();
    move("跳", 52, M.air()).held();
    // 招3 raises `isZhao3ing` just before it turns gravity off. Passing through here with the mark
    // still up turns gravity on again, so that the fighter can come down.
    move("跳中", 55, M.air())
        .at(55, when(isZhao3ing.on(), machine.isApplyG(true)))
        .held();
    move("落", 58, M.air()).held();
    // Any landing ends the hover at 62, whichever move led to it. The clip then plays on through
    // 起身 at 72, and both share the return to idle at 82.
    move("落地", 61, M.crouch()).enters("起身", 72)
        .at(62, walkInAir(false))
        .at(82, machine.idle());
    move("跳砍", 83, kit::airborne(M.leap(32, {S::tip("tkatm", 12, 15)}), L::look().air))
        .at(92, machine.setAirMove(true))
        .at(93, machine.move(0, -5), machine.damping(0, 0.3))
        .at(101, machine.stopMove(), machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::bishaAIR))
        .at(107, machine.endAct())
        .at(114, machine.idle());
    // The rise is stopped at 132 and the fighter is put on the opponent's own spot at 134, about
    // when the body box opens, so the distance at the start does not matter. Gravity is off from
    // 124, so the wind-up does not sink.
    move("跳招", 115, kit::airborne(M.leap(49, {S::body("tzatm", 20, 23)}), L::look().air))
        .at(123, machine.movePercent(0, -0.077))
        .at(124, machine.isApplyG(false))
        .at(132, machine.stopMove())
        .at(134, fighter.moveToTarget(0, 0, false))
        .at(149, machine.endAct())
        .at(163, machine.idle());
}

// Each cut opens the attack slot with the label of the next once its own movement has stopped. A
// press in that window goes on with the chain; without one the move runs out to idle. In 砍1 the
// slot opens at 191 and idle comes at 202.
void BossClip::attackChain() {
    move("砍1", 180, M.blow(23, {S::tip("k1atm", 2, 5)}))
        .at(183, intoAirAttack())
        .at(191, machine.stopMove(), machine.opens(Slot::attack, "砍2"))
        .at(196, machine.endAct())
        .at(202, machine.idle());
    move("砍2", 203, M.blow(19, {S::tip("k2atm", 6, 9)}))
        .at(207, machine.movePercent(0.25, 0))
        .at(211, machine.stopMove(), machine.opens(Slot::skill2), machine.opens(Slot::attack, "砍3"))
        .at(217, machine.endAct())
        .at(221, machine.idle());
    // The chain's main crossing: from 234 it leads to the supers, 招1 and the dash as well as to
    // 砍4. The counter 砍技12 joins the chain here too.
    move("砍3", 222, M.thrust(28, {S::tip("k3atm", 6, 9)}))
        .at(227, machine.movePercent(1, 0))
        .at(232, machine.stopMove())
        .at(234, machine.opens(Slot::bishaSUPER), machine.opens(Slot::bishaUP), machine.opens(Slot::bisha),
            machine.opens(Slot::attack, "砍4"), machine.opens(Slot::zhao1), machine.opens(Slot::dash))
        .at(238, machine.endAct())
        .at(249, machine.idle());
    // The leap past the opponent strikes about the body, wherever the chain left the opponent.
    move("砍4", 250, M.blow(34, {S::body("k4atm", 14, 17, 240, 160)}))
        .at(256, effect.dash())
        .at(260, fighter.moveOnce(150, 0))
        .at(261, fighter.setDirectToTarget(), fighter.setCross(false))
        .at(264, machine.movePercent(0.5, 0))
        .at(270, machine.stopMove())
        .at(272, machine.opens(Slot::attack, "砍5"))
        .at(276, machine.endAct())
        .at(283, machine.idle());
    // The last cut names no further attack, so the chain can only leave through the slots opened
    // at 306 or end at idle.
    move("砍5", 284, M.blow(44, {S::tip("k5atm", 5, 8)}))
        .at(288, machine.movePercent(0.5, 0))
        .at(295, machine.stopMove())
        .at(306, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::zhao1), machine.opens(Slot::jump))
        .at(311, machine.endAct())
        .at(327, machine.idle());
}

// Several moves here come in pairs: the first only waits or feels for contact, and the second,
// reached by its check, holds the blow. If the check is not met, the first runs out to its own
// idle and the second is not played.
void BossClip::specials() {
    // The transformation slot's setter takes no label; with no "万解" on this clip it stays closed.
    const kit::Step wankai = [this] { machine.ref().call("setWankai"); };
    move("招2", 343, M.gather(40))
        .at(346, machine.addQi(5))
        .at(347, machine.movePercent(0, 0), machine.isApplyG(false))
        .at(348, machine.setHitTarget("zh20atm", "招22"), machine.setSteelBody(true))
        .at(376, machine.endAct(), machine.setSteelBody(false))
        .at(382, machine.idle());
    // This box is the feeler for 招22. It opens on the frame that sets the check and closes at 360,
    // so contact after that no longer leads on, though the steel body lasts until 376.
    hitBox("zh20atm", 348, 360, {0, -140, 150, 140});
    // The strike reaches as far as the check that played it.
    move("招22", 383, M.thrust(27, {S::body("zh2atm", 4, 7, 260, 140)}))
        .at(387, machine.addQi(5), machine.movePercent(0, 0), machine.isApplyG(false))
        .at(393, machine.endAct())
        .at(409, machine.idle());
    // A counter without a box of its own: from 441 being hurt plays 砍技12, and if nobody strikes,
    // the move is over at 470.
    move("砍技1", 436, M.guard())
        .at(441, machine.setHurtAction("砍技12"))
        .at(442, machine.addQi(5), machine.movePercent(0, 0), machine.isApplyG(false))
        .at(456, machine.endAct())
        .at(470, machine.idle());
    // The counter moves beside the opponent at 481, about when its first box opens, and gives no
    // height for that move. At 490 the player may go on by a slot, while a boss may go on to 砍3 by
    // itself; the random number is drawn for a boss only.
    move("砍技12", 471, M.blow(37, {S::tip("kj1atm", 10, 13), S::tip("kj12atm", 16, 19)}))
        .at(473, machine.movePercent(0, 0), machine.isApplyG(false))
        .at(481, fighter.moveToTarget(50, std::nullopt, true))
        .at(490, machine.opens(Slot::skill2), machine.opens(Slot::attack, "砍3"),
            when(boss(), when([] { return rt::random() < shortcutChance; }, machine.gotoAndPlay("砍3"))))
        .at(507, machine.idle());
    move("招1", 526, M.gather(39, {S::body("zh1atm", 10, 13, 320, 160)}))
        .at(531, machine.addQi(5), machine.movePercent(0, 0), machine.isApplyG(false))
        .at(535, effect.shine())
        .at(551, machine.endAct())
        .at(564, machine.idle());
    // The rush starts on the same frame as its check, and contact cuts it short by playing 砍技22.
    // On a miss it is stopped at 602.
    move("砍技2", 578, M.thrust(29))
        .at(582, machine.movePercent(2, 0), machine.setHitTarget("kj20atm", "砍技22"))
        .at(583, effect.dash(), machine.addQi(5), machine.isApplyG(false), effect.shadow(0, 255, 255))
        .at(602, machine.endAct(), machine.stopMove())
        .at(606, machine.idle());
    // Open for seven frames, only the first part of the rush; the sketch above has no box.
    hitBox("kj20atm", 582, 588, {0, -140, 120, 140});
    // The second strike reaches the opponent the first pushed off.
    move("砍技22", 607, M.blow(39, {S::tip("kj21atm", 14, 17), S::tip("kj22atm", 20, 23, 180, 80)}))
        .at(621, machine.movePercent(2, 0))
        .at(622, machine.endAct(), machine.isApplyG(false))
        .at(624, machine.stopMove())
        .at(632, machine.opens(Slot::attack, "砍41"), machine.opens(Slot::skill2, "砍技23"))
        .at(638, machine.endAct())
        .at(645, machine.idle());
    // The attack follow-up of 砍技22. It shares the box name k4atm with 砍4, so whatever is set for
    // that name applies to both cuts.
    move("砍41", 646, M.blow(38, {S::tip("k4atm", 10, 13)}))
        .at(667, machine.endAct())
        .at(683, machine.idle());
    // The test at 695 comes before anything is changed: a fighter already hovering goes to 招3w and
    // does not climb a second time. Otherwise it rises from 698 to 701, where it stops and the
    // hover begins with gravity already off. The slots opened at 713 send attack, both skills and
    // 招3 to labels ending in w, the forms made for hovering.
    move("招3", 690, M.leap(51, {S::body("zh3atm", 8, 11), S::tip("zh31atm", 16, 19, 160, 100)}))
        .at(695, when(hovering(), machine.gotoAndPlay("招3w")))
        .at(696, machine.addQi(5), isZhao3ing.set(true))
        .at(698, machine.movePercent(3.75, -3))
        .at(699, machine.isApplyG(false))
        .at(701, machine.stopMove(), walkInAir(true))
        .at(713, machine.opens(Slot::bishaUP), machine.opens(Slot::bisha), machine.opens(Slot::attack, "砍技12w"),
            machine.opens(Slot::defense), wankai, machine.opens(Slot::skill2, "砍技2w"),
            machine.opens(Slot::skill1, "砍技1w"), machine.opens(Slot::zhao3, "招3w"), machine.opens(Slot::zhao2),
            machine.opens(Slot::zhao1), machine.opens(Slot::dash), machine.opens(Slot::jump), machine.opens(Slot::jumpDown),
            machine.opens(Slot::moveLeft), machine.opens(Slot::moveRight))
        .at(738, machine.endAct())
        .at(740, machine.idle());
}

void BossClip::supers() {
    // The fighter's own sketch has no box here; all the blows come from `heixia`, launched at 810
    // once the super's opening effect has ended at 808. Its 56 frames carry it to about 866, where
    // the act ends.
    move("必杀", 766, M.gather(114))
        .at(770, machine.movePercent(0, 0), machine.isApplyG(false))
        .at(771, effect.bisha(false, "tarqen1"), machine.isApplyG(false))
        .at(808, effect.endBisha(), effect.shine(16711680))
        .at(809, machine.movePercent(0, 0), machine.isApplyG(false))
        .at(810, machine.addAttacker(heixia, {.x = following(0), .y = following(0), .gravity = false}))
        .at(866, machine.endAct())
        .at(879, machine.idle());
    // Each cut lands just after a teleport has put the fighter beside the opponent.
    move("上必杀", 880, M.blow(189, {S::body("sbs1atm", 44, 47, 200, 160), S::body("sbs2atm", 53, 56, 200, 160),
                                      S::body("sbs3atm", 64, 67, 200, 160), S::body("sbs4atm", 75, 78, 200, 160),
                                      S::body("sbsatm", 136, 139)}))
        .at(883, machine.movePercent(0, 0), machine.isApplyG(false))
        .at(884, effect.bisha(false, "tarqen1"), machine.isApplyG(false))
        .at(921, effect.endBisha())
        .at(922, machine.movePercent(0, 0), machine.isApplyG(false))
        .at({923, 932, 943, 954, 962}, fighter.moveToTarget(30, 0, true), effect.shine())
        .at({961, 970, 997, 1011})
        .at(971, fighter.moveToTarget(30, 50, true), effect.shine())
        .at(988, fighter.moveToTarget(30, 10, true), effect.shine())
        .at(1002, fighter.moveToTarget(50, 50, true), effect.shine())
        .at(1014, fighter.moveToTarget(50, 0, true), effect.shine())
        .at(1028, machine.endAct())
        .at(1068, machine.idle());
    // The move to the opponent at 1091 falls inside the opening effect, which ends at 1103, about
    // when the strike opens. The fighter is therefore already in place for it.
    move("空中必杀", 1079, kit::airborne(M.leap(53, {S::body("kbsatm", 25, 28, 220, 260)}), L::look().air))
        .at(1083, machine.movePercent(0, 0), machine.isApplyG(false))
        .at(1084, effect.dash(), effect.bisha(false, "tarqen1"))
        .at(1091, fighter.moveToTarget(-50, -70, false))
        .at(1103, effect.endBisha(), machine.movePercent(0, 0), machine.isApplyG(false))
        .at(1109, machine.endAct())
        .at(1131, machine.idle());
    // The first three boxes open 30 frames apart, at 52, 82 and 112 of the move, and the wide
    // finish follows at 182. All of them come after the opening effect has ended at 1196.
    move("超必杀", 1150, M.gather(224, {S::tip("cbsatm", 52, 55), S::tip("cbsatm", 82, 85), S::tip("cbsatm", 112, 115),
                                        S::body("cbs2atm", 182, 185, 300, 160)}))
        .at(1155, effect.bisha(true, "tarqen2"))
        .at(1196, effect.endBisha())
        .at(1355, machine.endAct())
        .at(1373, machine.idle());
    // The ultimate's three cuts of cbs before its finish.
    repeats("cbsatm", 3);
}

// The hurt and knock-down poses are held and have no step that leaves them, so the next label has
// to be played from outside this clip. Only getting up, 击飞_起, finds its own way back to idle.
void BossClip::closingMoves() {
    move("被打", 1374, M.hurt()).held();
    move("击飞", 1390, M.air()).held();
    move("击飞_落", 1410, M.air()).held();
    move("击飞_弹", 1425, M.lying()).held();
    move("击飞_倒", 1440, M.lying()).at(1445).held();
    move("击飞_起", 1510, M.getUp())
        .at(1532, machine.idle());
    // The sketch has no box: this throw only moves the fighter backwards, while 摔1 below strikes
    // twice.
    move("摔2", 1533, M.thrust(20))
        .at(1543, machine.movePercent(-0.8, 0))
        .at(1552, machine.idle());
    move("摔1", 1553, M.blow(71, {S::hand("sh1atm", 6, 9), S::body("sh12atm", 34, 37)}))
        .at(1623, machine.idle());
    // The stop is needed because the defeat begins on the very next frame, 1688.
    move("胜利", 1624, M.win())
        .at(1687, machine.stop());
    // Stopped for the same reason: hover frames follow further along the timeline.
    move("失败", 1688, M.lose())
        .at(1731, machine.stop());
}

// Gives the hover its own forms of the ground skills, with gravity kept off and their checks
// leading to other w labels. None of them touches the hover flag, so the fighter goes on hovering
// afterwards; in this clip the flag comes down on landing or through 砍1.
void BossClip::hoverMoves() {
    move("砍技1w", 1756, M.guard())
        .at(1760, machine.setHurtAction("砍技12w"))
        .at(1761, machine.addQi(5), machine.movePercent(0, 0), machine.isApplyG(false))
        .at(1775, machine.endAct())
        .at(1789, machine.idle());
    // Unlike 砍技12 this opens no slot after its blows, so it does not lead into the ground chain
    // and ends at 1826.
    move("砍技12w", 1790, M.blow(37, {S::tip("kj1atm", 8, 11), S::tip("kj12atm", 14, 17)}))
        .at(1792, machine.movePercent(0, 0), machine.isApplyG(false))
        .at(1800, fighter.moveToTarget(50, std::nullopt, true))
        .at(1805, machine.endAct())
        .at(1826, machine.idle());
    // The check must name 砍技22w: the ground form would open slots to 砍41 and 砍技23, which the hover
    // form leaves out.
    move("砍技2w", 1832, M.thrust(29))
        .at(1836, machine.movePercent(2, 0), machine.setHitTarget("kj20atm", "砍技22w"))
        .at(1837, effect.dash(), machine.addQi(5), machine.isApplyG(false))
        .at(1838, effect.shadow(0, 255, 255))
        .at(1856, machine.endAct(), machine.stopMove())
        .at(1860, machine.idle());
    hitBox("kj20atm", 1836, 1842, {0, -140, 120, 140});
    move("砍技22w", 1861, M.blow(39, {S::tip("kj21atm", 14, 17), S::tip("kj22atm", 20, 23, 180, 80)}))
        .at(1875, machine.movePercent(2, 0))
        .at(1876, machine.endAct(), machine.isApplyG(false))
        .at(1878, machine.stopMove())
        .at(1892, machine.endAct())
        .at(1899, machine.idle());
    // The hover form of 招3 strikes where the fighter is, without the climb and without raising
    // `isZhao3ing`.
    move("招3w", 1900, M.gather(40, {S::body("zh31atm", 4, 7)}))
        .at(1902, machine.addQi(5), machine.movePercent(0, 0), machine.isApplyG(false))
        .at(1934, machine.endAct())
        .at(1939, machine.idle());
    // Belongs to the ground skills despite its place here: 砍技22 opens it through the second skill
    // slot.
    move("砍技23", 1940, M.thrust(21, {S::body("kj2atm", 6, 9)}))
        .at(1941, machine.addQi(10))
        .at(1959, fighter.setCross(true))
        .at(1960, machine.idle());
    // The intro gives 20 super gauge on the way, and its idle step is on the timeline's last
    // frame.
    move("开场", 1961, M.intro())
        .at(1975, machine.addQi(20))
        .at(2011, machine.idle());
}

}  // namespace bossModeFighter
