/*
 * Scripts the human form's movement, strikes, kicks, air attacks and skills on one timeline,
 * together with the helper steps they use. The constructor builds the rows once; tests inside
 * them, such as the armed flag or whether a blow has hit, are made when the playhead reaches the
 * frame. Moves chain by opening key slots partway through, so a missed key simply lets the move
 * run to neutral. Counters such as `abc` and `Loop_num` outlive a single move, which makes the
 * frames where they are raised and cleared part of the logic.
 */
#include "HumanClip.h"

#include "BlowArt.h"
#include "EffectClip.h"
#include "GiantFormLook.h"
#include "SparkClip.h"
#include "SteamClip.h"
#include "WallClip.h"
#include "rt/Random.h"

#include <cmath>

namespace giantFormFighter {

using kit::Mark;
using kit::MoveSketch;
using kit::Slot;
using kit::when;
using L = GiantFormLook;

namespace {

const kit::Launch still{.gravity = false};

// Strike frames count from the move's own start, unlike the timeline frames given to `hitBox`:
// 砍技22 starts on 467, and its `kj20atm` box runs from 1 to 9.
kit::Strike fist(const char* id, int from, int to, double w = 80, double h = 70) { return MoveSketch::hand(id, from, to, w, h); }
kit::Strike around(const char* id, int from, int to, double w = 140, double h = 120) { return MoveSketch::body(id, from, to, w, h); }

const kit::Child impact = kit::child<kit::EffectClip>(
    "f", kit::Effect{.frames = 14, .marks = {{.kind = Mark::Kind::Blast, .from = 2, .to = 10, .x = 70, .y = -70, .size = 70,
                                             .color = L::jadeColor}}});
const kit::Child dust = kit::child<kit::EffectClip>(
    "p", kit::Effect{.frames = 14, .marks = {{.kind = Mark::Kind::Smoke, .from = 2, .to = 12, .x = -20, .y = -10, .size = 50,
                                             .color = L::stoneColor}}});
const kit::Child steam = kit::child<SteamClip>("蒸汽元件");

}  // namespace

// The sketch is built on the first call and then shared by every instance of the clip. Callers
// hold a reference to it, which stays valid because the object is static.
const kit::MoveSketch& HumanClip::sketch() {
    static const MoveSketch M{L::human(), L::jadeColor};
    return M;
}

// The standard poses begin right after MOVES, so MOVES has to cover the last scripted frame.
HumanClip::HumanClip() : GiantFormClip(MOVES + STANDARD_POSES, L::human().figure) {
    // Five of the six boxes end at y 0. `tkanmian` runs from -60 to 100 instead, so it also
    // reaches below the fighter's origin.
    rangeBoxes({{"kanmian", {0, -130, 120, 130}}, {"tkanmian", {0, -60, 130, 160}}, {"kj1mian", {0, -130, 160, 130}},
                {"zh1mian", {0, -130, 260, 130}}, {"bsmian", {0, -140, 220, 140}}, {"sbsmian", {0, -200, 240, 200}}});
    groundMoves();
    supers();
    standardPoses(MOVES + 1, sketch());
}

// The flag is read when the frame plays, not when the row is built. If it is 1, a hit taken during
// the move leads to 万解2; the giant's entrance sets it back to 0.
kit::Step HumanClip::armCheck() const { return when(armed.is(1), machine.setHurtAction("万解2")); }

// Jumps through the clip's own `gotoAndPlay` instead of the machine's. The label is declared with
// `jumpsTo` and listed in the step as well, since a label inside a plain lambda could not be seen
// from outside.
kit::Step HumanClip::ownJump(const std::string& label) {
    jumpsTo(label);
    return kit::Step([this, label] { gotoAndPlay(rt::Value(label)); }, {{kit::Use::Kind::Label, label}}, true);
}

// The flight step is created once, along with the row, and the lambda runs it each time the row
// plays.
kit::Step HumanClip::thrownBack() const {
    // The knock-down flight takes the fighter to "击飞": the move goes no further.
    return kit::Step([fly = machine.hurtFly(-8, -4)] { fly(); }, {}, true);
}

// Reads the keys at the moment the step runs. Right is tested before left, so if both are held the
// fighter ends up facing left. Off the fight there is no sprite, and nothing happens.
kit::Step HumanClip::turnByKeys() {
    return [this] {
        auto own = kit::sprites::own(*this);
        if (!own) return;
        if (keys.key("right", 0)) kit::sprites::turnTo(own, 1);
        if (keys.key("left", 0)) kit::sprites::turnTo(own, -1);
    };
}

// `hit` names the attack row for the crash; the flying kick passes `fei`. `crash` is a function so
// that each crash gets a new wall clip, here with flashes and slow motion set to 0.
kit::Step HumanClip::wallBounce(const std::string& hit) const {
    return wallCrash.hitTheWall({.crash = [] { return rt::make<kit::WallClip>(kit::WallImpact{.impact = {.flashes = 0, .slow = 0}}); },
                                 .hit = hit,
                                 .time = 15,
                                 .spark = kit::make<kit::SparkClip>});
}

void HumanClip::groundMoves() {
    const MoveSketch& M = sketch();
    // A test object that reads `stand` when frame 1 plays. The roll has to come before it in the
    // row: with a random number from 0 to 1, 0.3 rounds to 0 and gives 1, which goes to 站立2, while
    // 0.7 gives 2 and stays.
    const kit::Test rolledSecondPose = stand.is(1);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, fighter.speed(8), [this] { stand = std::round(rt::random()) + 1; }, when(rolledSecondPose, machine.gotoAndPlay("站立2")),
            armCheck());
    move("站立2", 10, M.stand())
        .at(10, armCheck())
        .at(18, machine.loop("站立2"));
    // Two quick taps start the run. The first walk raises `abc` to 1 on frame 19; if it is left
    // before frame 22, the next one raises it to 2 and frame 21 jumps to 跑1. A walk that is held
    // reaches frame 23, which clears the count, so looping back to 19 gives 1 again and never a
    // run.
    move("走", 19, M.walk())
        .at(19, fighter.speed(8), armCheck(), abc.add(1))
        .at(21, when(abc.atLeast(2), machine.gotoAndPlay("跑1")))
        .at(22, abc.add(1))
        .at(23, abc.set(0))
        .at({24, 31}, effect.walk())
        .at(42, machine.loop("走"));
    // The loop returns to 跑 on 46, behind the start-up, so the flash, the blast and the change of
    // speed happen once per run. The speed of 12 stays after the run, which is why moves such as
    // 瞬步 and 砍1 set 8 again on their first frame.
    move("跑1", 43, M.dash()).enters("跑", 46)
        .at(43, armCheck(), machine.opens(Slot::attack, "冲拳"), effect.shake(3, 3), effect.shine(0), machine.addAttacker(impact, still))
        .at(45, [this] { machine.action.put("isMoving", true); }, fighter.speed(12), abc.set(0))
        .at({48, 57}, machine.addAttacker(dust, still))
        .at({51, 60}, effect.walk())
        .at(62, machine.loop("跑"));
    move("瞬步", 63, M.dash())
        .at(63, fighter.speed(8), machine.dash(4), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER), effect.dash(), effect.shake(3, 3), effect.shine(0))
        .at(64, machine.opens(Slot::zhao1))
        .at(69, machine.dashStop())
        .at(71, machine.idle());
    move("摔1", 72, M.thrust(35, {fist("sh1atm", 4, 7, 90, 90), fist("sh12atm", 14, 17, 110, 90)}))
        .at(99, machine.idle());
    // By frame 113 the kick has had time to land, so the jump into the middle of the flying kick,
    // 飞2, opens only after a hit. The air super opens there either way.
    move("跳砍", 107, M.leap(14, {MoveSketch::body("tkatm", 3, 6, 110, 90)}))
        .at(107, machine.isApplyG(false), fighter.speed(8), machine.movePercent(1.2, 1.5))
        .at(111, machine.setAirMove(true), machine.stopMove())
        .at(113, when(fighter.justHit("tk"), machine.opens(Slot::skillAIR, "飞2")), machine.opens(Slot::bishaAIR, "空中必杀2"))
        .at(118, machine.idle());
    // The first of four linked air attacks. The air skill key leads on from 128, 145 and 163 in
    // turn, and a part whose key is not pressed goes back to neutral by itself.
    move("跳招", 121, M.leap(17, {fist("tzatm", 4, 7, 100, 100)}))
        .at(121, machine.isApplyG(false), fighter.speed(8))
        .at(123, machine.movePercent(1.1, -0.7))
        .at(126, machine.stopMove())
        .at(128, machine.opens(Slot::skillAIR, "跳招2"))
        .at(136, machine.idle())
        .at(137, ownJump("落地"));
    move("跳招2", 138, M.leap(17, {fist("tzatm", 3, 6, 100, 100)}))
        .at(140, machine.movePercent(0.9, -0.5))
        .at(143, machine.stopMove())
        .at(145, machine.opens(Slot::skillAIR, "跳招3"))
        .at(154, machine.idle());
    move("跳招3", 155, M.leap(17, {fist("tzatm", 3, 6, 100, 100)}))
        .at(156, machine.movePercent(1.2, -0.4))
        .at(161, machine.stopMove())
        .at(163, machine.opens(Slot::skillAIR, "跳招4"), machine.opens(Slot::bishaAIR, "空中必杀2"))
        .at(171, machine.idle());
    move("跳招4", 172, M.leap(15, {around("tz4atm", 4, 7, 130, 120)}))
        .at(174, machine.movePercent(1.2, -0.5))
        .at(178, machine.dampingPercent(0.08, 0))
        .at(181, machine.stopMove())
        .at(186, machine.idle());
    // Keeps the run's speed of 12. Steel body covers only the wind-up: it goes on with the first
    // frame and off on 192, just after the push on 191.
    move("冲拳", 187, M.thrust(20, {fist("k0atm", 4, 7, 110, 80)}))
        .at(187, fighter.speed(12), armCheck(), machine.setSteelBody(true))
        .at(191, machine.movePercent(2, 0), machine.dampingPercent(0.02, 0))
        .at(192, machine.setSteelBody(false), effect.dash())
        .at(196, machine.dampingPercent(0.2, 0))
        .at(199, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::skill1, "踢1"), machine.opens(Slot::zhao3, "飞"),
            machine.opens(Slot::zhao1), machine.opens(Slot::bishaUP))
        .at(205, machine.idle());
    // The attack key leads from here through 砍2 and 砍3 to 砍4, each link opening after its blow.
    // The first three also open 踢1 and 飞, so the chain can turn into kicks or the flying kick at
    // any of them.
    move("砍1", 207, M.blow(17, {fist("k1atm", 2, 5)}))
        .at(207, fighter.speed(8), armCheck())
        .at(209, machine.movePercent(0.7, 0), machine.dampingPercent(0.01, 0))
        .at(211, effect.shake(1, 1))
        .at(212, machine.stopMove())
        .at(214, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::skill1, "踢1"), machine.opens(Slot::zhao3, "飞"),
            machine.opens(Slot::zhao1))
        .at(219, machine.idle());
    move("砍2", 224, M.blow(20, {fist("k2atm", 3, 6, 130, 80)}))
        .at(224, fighter.speed(8), armCheck())
        .at(227, machine.movePercent(0.3, 0))
        .at(229, effect.shake(1, 1))
        .at(231, machine.stopMove())
        .at(232, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill1, "踢1"), machine.opens(Slot::zhao3, "飞"),
            machine.opens(Slot::waiKai), machine.opens(Slot::bisha))
        .at(242, machine.idle());
    move("砍3", 244, M.blow(21, {fist("k3atm", 4, 7)}))
        .at(244, fighter.speed(8), armCheck())
        .at(248, machine.movePercent(0.35, 0))
        .at(250, effect.shake(1, 1))
        .at(251, machine.stopMove())
        .at(253, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::skill1, "踢1"), machine.opens(Slot::zhao3, "飞"),
            machine.opens(Slot::dash), machine.opens(Slot::bishaUP))
        .at(260, machine.endAct())
        .at(264, machine.idle());
    // Ends the attack chain: no attack slot is opened here, only supers, skills and the dash.
    move("砍4", 265, M.thrust(24, {fist("k4atm", 2, 5, 110, 90)}))
        .at(265, fighter.speed(8), armCheck())
        .at(267, machine.movePercent(0.9, 0), machine.dampingPercent(0.01, 0))
        .at(269, effect.shake(1, 1))
        .at(272, machine.dampingPercent(0.1, 0))
        .at(273, machine.opens(Slot::bisha), machine.opens(Slot::skill2), machine.opens(Slot::dash), machine.opens(Slot::zhao1))
        .at(281, machine.endAct())
        .at(286, machine.idle());
    // The skill key carries the kicks on from 踢1 to 踢2 and 踢3. The last opens the skill slot
    // without a label, so it no longer continues within this chain.
    move("踢1", 289, M.blow(23, {around("t1atm", 2, 5, 170, 90)}))
        .at(289, fighter.speed(8), armCheck())
        .at(291, machine.movePercent(0.7, 0), machine.dampingPercent(0.01, 0))
        .at(297, machine.stopMove(), effect.shake(1, 1))
        .at(298, machine.opens(Slot::skill1, "踢2"), machine.opens(Slot::zhao3, "飞"), machine.opens(Slot::skill2))
        .at(304, machine.endAct())
        .at(310, machine.idle());
    move("踢2", 312, M.blow(27, {around("t2atm", 4, 7, 120, 90)}))
        .at(312, fighter.speed(8), armCheck())
        .at(316, machine.movePercent(0.8, 0))
        .at(318, effect.shake(1, 1))
        .at(320, machine.dampingPercent(0.1, 0))
        .at(322, machine.opens(Slot::skill1, "踢3"), machine.opens(Slot::zhao3, "飞"), machine.opens(Slot::bisha), machine.opens(Slot::waiKai),
            machine.opens(Slot::dash))
        .at(324, machine.stopMove())
        .at(331, machine.endAct())
        .at(337, machine.idle());
    move("踢3", 339, M.thrust(24, {around("t3atm", 4, 7, 130, 100)}))
        .at(339, fighter.speed(8), armCheck())
        .at(343, machine.movePercent(0.95, 0))
        .at(347, machine.dampingPercent(0.08, 0), effect.shake(1, 1))
        .at(349, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1), machine.opens(Slot::jump))
        .at(356, machine.endAct())
        .at(362, machine.idle());
    // These are timeline frames, and 366 is the fourth frame of the move that starts on 363. The
    // box serves to detect contact before the main blow, `feiatm`.
    hitBox("fei0", 366, 369, {0, -130, 120, 130});
    // Contact with `fei0` jumps ahead to 飞2 on 372; a miss plays on and reaches the same frames a
    // little later. The wall check on 380 is therefore on both paths, and on that of 跳砍, which
    // enters at 飞2.
    move("飞", 363, kit::airborne(M.thrust(28, {around("feiatm", 9, 12, 150, 130)}), L::human().air)).enters("飞2", 372)
        .at(363, fighter.speed(8), armCheck())
        .at(366, machine.movePercent(1.7, -1.4), machine.dampingPercent(0.1, -0.2))
        .at(368, machine.setHitTarget("fei0", "飞2"))
        .at(371, machine.dampingPercent(0.15, -0.2))
        .at(374, machine.stopMove(), machine.isApplyG(false))
        .at(376, machine.movePercent(0.65, 0.35))
        .at(379, machine.dampingPercent(0.075, 0.05))
        .at(380, wallBounce("fei"), effect.shake(1, 1))
        .at(384, machine.endAct())
        .at(389, machine.idle());
    // Picks its approach by distance, and the huge vertical range makes height irrelevant. A
    // target within 60 gets the short version, 砍技12, at once. Otherwise frame 396 looks again: at
    // 250 ahead the fighter is placed at an offset of -60 from the target, and at 400 he just
    // moves 200 forward.
    move("砍技1", 391, M.thrust(32, {fist("kj1atm", 4, 7, 110, 90)}))
        .at(391, fighter.speed(8), when(fighter.targetInRange({{0, 60}}, {{-99999, 99999}}), machine.gotoAndPlay("砍技12")), armCheck())
        .at(392, machine.addQi(10))
        .at(393, machine.movePercent(0.5, 0))
        .at(396, machine.stopMove(),
            kit::either(fighter.targetInRange({{0, 300}}, {{-99999, 99999}}), fighter.moveToTarget(-60, std::nullopt, false),
                        fighter.moveOnce(200, 0)))
        .at(397, machine.stopMove(), machine.movePercent(1.1, 0))
        .at(403, machine.stopMove())
        .at(404, machine.opens(Slot::jump), machine.opens(Slot::zhao3, "飞"))
        .at(417, machine.endAct())
        .at(420, machine.idle());
    // Adds its own 10 qi because the jump from 391 skips the gain on 392, so either version pays
    // once.
    move("砍技12", 423, M.blow(27, {fist("kj1atm", 3, 6, 110, 90)}))
        .at(423, fighter.speed(8), machine.addQi(10), armCheck())
        .at(425, machine.movePercent(1.1, 0))
        .at(428, machine.stopMove())
        .at(429, machine.opens(Slot::jump), machine.opens(Slot::zhao3, "飞"))
        .at(446, machine.idle());
    hitBox("kj2", 456, 459, {0, -120, 170, 120});
    // The thrust has no strike of its own. Its box `kj2` is a feeler, and only contact sends the
    // move on to the grab, 砍技22; a miss ends in neutral on 466.
    move("砍技2", 450, M.thrust(17))
        .at(450, fighter.speed(8))
        .at(456, machine.opens(Slot::waiKai), machine.movePercent(1.5, 0))
        .at(457, machine.setHitTarget("kj2", "砍技22"), machine.stopMove())
        .at(466, machine.idle());
    // One step shared by frames 468 to 476, so the grab is noticed on the frame it lands. On 469
    // and 474 it stands before the movement, and if it never succeeds the move runs out on 489.
    const kit::Step grabbed = when(fighter.justHit("kj20"), machine.gotoAndPlay("抓取踢死你"));
    move("砍技22", 467, M.thrust(27, {fist("kj20atm", 1, 9, 110, 100)}))
        .at(467, fighter.speed(8), effect.dash(), armCheck())
        .at({468, 470, 471, 472, 473, 475, 476}, grabbed)
        .at(469, grabbed, machine.movePercent(2.4, 0), machine.dampingPercent(0.04, 0))
        .at(474, grabbed, machine.dampingPercent(0.08, 0))
        .at(489, machine.idle());
    // The strong damping on the first frame takes off what is left of the charge before the
    // fighter steps in again for the kick.
    move("抓取踢死你", 494, M.blow(21, {around("kj22atm", 1, 4, 140, 120)}))
        .at(494, machine.dampingPercent(8, 0))
        .at(495, machine.movePercent(1.1, 0), machine.dampingPercent(0.05, 0), effect.shake(2, 1))
        .at(497, machine.stopMove())
        .at(513, machine.idle());
    // The floor target and the second push are set on 523, while the loop returns to 524, so they
    // are given once and the spin repeats until landing leads to 滑落地.
    move("招1", 515, M.thrust(13, {around("zh1atm", 3, 6, 130, 90)})).enters("旋转落地loop", 524)
        .at(515, fighter.speed(8), [this] {
            // Having no fighter counts as having too little energy, so both cases go to 无法释放. The
            // 15 is spent only after the check has passed.
            auto own = ownFighter();
            if (own && kit::sprites::hasEnergy(own, 15, true)) fighter.ownUseEnergy(15)();
            else machine.gotoAndPlay("无法释放")();
        })
        .at(518, fighter.setCross(false), machine.opens(Slot::bishaAIR, "空中必杀2"), machine.movePercent(-2.4, -0.8))
        .at(522, fighter.setCross(true))
        .at(523, machine.setTouchFloor("滑落地", false), machine.stopMove(), machine.movePercent(-3, 0.8))
        .at(527, machine.loop("旋转落地loop"), machine.stopMove());
    // The jump on 515 sits inside a plain lambda that carries no label, so its target is declared
    // here.
    jumpsTo("无法释放");
    move("滑落地", 528, M.crouch())
        .at(528, machine.stopMove(), when(armed.is(1), machine.setHurtAction("万解")), machine.movePercent(-1.2, 0),
            machine.dampingPercent(-0.02, 0))
        .at(530, machine.dampingPercent(0.2, 0))
        .at(533, machine.stopMove())
        .at(536, machine.idle())
        .at(538, ownJump("落地"));
    // The steam charge's first frame, 548, lies behind the throw-back that ends this move; the
    // charge's label stands on 549. Entered on 548, every charge would set the count of its
    // heals back to 0, and it could never reach the 3 that sends frame 550 to "招22".
    move("无法释放", 539, M.hurt())
        .at(539, thrownBack())
        .at(548, Loop_num.set(0), fighter.speed(8));
    // The order of the tests on 550 matters: three heals lead to 招22 even with the key held, steam
    // still in the fight leads to 招21, and only then does the held key start another heal. If none
    // applies, the charge plays on and from 551 a hit sets off 蒸汽爆发.
    move("招2", 549, M.gather(24)).enters("招21", 564)
        .at(549, machine.addQi(10))
        .at(550, kit::either(Loop_num.is(3), machine.gotoAndPlay("招22"),
                             kit::either(machine.hasAttacker("蒸汽元件"), machine.gotoAndPlay("招21"),
                                         when([this] { return keys.reader().zhao2(); }, machine.gotoAndPlay("招2loop")))))
        .at(551, machine.setHurtAction("蒸汽爆发"))
        .at(563, machine.endAct())
        .at(572, machine.idle());
    // Each pass heals 100 and raises the count that frame 550 reads, so three passes make 300.
    // 蒸汽爆发 enters on 580, behind the heal, the steam and the speed buff, so a burst set off by a
    // hit gives none of them and leaves the count alone.
    move("招2loop", 573, M.gather(17)).enters("蒸汽爆发", 580)
        .at(574, Loop_num.add(1), fighter.addHp(100), effect.shake(3, 2), effect.shine())
        .at(575, machine.addAttacker(steam, still), fighter.ownBuff("speedUp", 1.8, 9.5))
        .at(581, machine.opens(Slot::skill1), machine.opens(Slot::bisha), machine.opens(Slot::dash))
        .at(585, machine.endAct())
        .at(589, machine.idle());
}

}  // namespace giantFormFighter
