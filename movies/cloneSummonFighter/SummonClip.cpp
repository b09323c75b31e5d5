/*
 * Builds the character clip's timeline as a table of frame-bound steps, and supplies the steps and
 * repeated checks the table uses. The constructor places the child clips, defines the shared
 * tests, then registers each move with its label, start frame and poses. The steps run later and
 * look up the fighter sprite, the opponent and the root at that time. Three watches run beside the
 * moves: jidaoWatch and qiTrickle start on frame 1, aoyijcWatch covers frames 954 to 1236, and
 * transform() switches all three off before it changes the root's frame.
 */
#include "SummonClip.h"

#include <array>

#include "CloneSummonRoot.h"
#include "CutScene.h"
#include "DimEndClip.h"
#include "GameSprites.h"
#include "LinkedMovie.h"
#include "SummonLook.h"
#include "SummonMoves.h"
#include "SummonRanges.h"
#include "WallPushClip.h"
#include "FightSteps.h"
#include "HitFreezes.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/Random.h"
#include "rt/Sound.h"
#include "rt/Sprite.h"

namespace cloneSummonFighter {

using kit::either;
using kit::Slot;
using kit::unless;
using kit::when;
using M = SummonMoves;

// The list is a function-local static, built on the first call, so the returned reference stays
// valid after the call and hurtTypes() can loop over it without a copy.
const std::vector<std::string>& SummonClip::heldDown() {
    static const std::vector<std::string> ids{"k5", "zh13", "bs3", "bz"};
    return ids;
}

SummonClip::SummonClip() : CharacterClip(FRAMES, SummonLook::figure()) {
    place(1, FRAMES, "AImain", [] { return std::make_shared<SummonRanges>(); });
    // A bare sprite without art, there for the moveTarget steps that name move_mc. The name is
    // placed over two separate spans, 206 to 236 for 砍3 and 926 to 1252 for the ultimate, each
    // with its own offset, so the steps on 211, 215 and 992 can use one name.
    place(206, 236, "move_mc", [] { return std::make_shared<rt::Sprite>(); }).at(70, -40);
    place(926, 1252, "move_mc", [] { return std::make_shared<rt::Sprite>(); }).at(160, -20);
    // The span ends on 364, the frame whose step calls summon() with this name. If the span or the
    // move is shifted, the other has to follow.
    place(340, 364, "dovrenik", [this] { return kit::makeLinked(*this, "dovrenik"); }).at(30, 0);
    // Made on the frame that shows it, so that it has its stepper before its first frame.
    place(953, 953, "cbsvideo2", [this] { return kit::makeLinked(*this, "cbsvideo2"); });
    // Covers 650 to 701, exactly the frames of 必杀; the jump to 强化必杀 on 653 leaves the span early.
    place(650, 701, "dim", [] { return std::make_shared<DimEndClip>(); });
    // Shorthand for launch(), without gravity unless the second argument is true.
    const auto own = [this](const std::string& instance, bool gravity = false) { return launch(instance, gravity); };
    // The tests look the sprite up when a step runs, not while the table is built. A missing
    // sprite makes them false, so the move carries on along its ordinary frames.
    const kit::Test inAir = [this] {
        auto self = ownSprite();
        return self && self->get("isInAir").toBool();
    };
    // The gauge is the fighter sprite's: the root display keeps none.
    const kit::Test qiFull = [this] {
        // The bound is inclusive: a gauge of 99.9 stays with the plain super, 100 takes the
        // enhanced one.
        auto self = ownSprite();
        return self && self->get("qi").toNumber() >= 100;
    };
    // y grows downwards, so this holds from just under 12 units above the player's bottom line and
    // for anything below it. With a bottom of 500, y = 489 is too low and 488 is not. `bottom` can
    // be empty and is tested before it is read.
    const kit::Test tooLow = [this] {
        auto self = ownSprite();
        const auto bottom = kit::fight::playerBottom();
        return self && bottom && self->y() > *bottom - 12;
    };

    // Frames | Script (one line a row of the table)
    // The first neutral comes with the set-up, before the fighter has an opponent: only the
    // opponent's turn waits for one, the hit-stops and listeners start then.
    move("站立", 1, M::stand())
        .at(1, when([this] { return fighter.target.resolve() != nullptr; }, targetUpright()), kit::hitFreezes({{5, 175}, {6, 200}, {7, 400}, {11, 50}, {3, 100}}),
            jidaoWatch.start(), qiTrickle.start());
    move("起跳", 2, M::crouch());
    move("跳", 3, M::jump());
    move("跳中", 4, M::jump());
    move("落", 5, M::jump());
    // Frame 33 loops back to the label, so frame 10 runs on each round. Setting the opponent
    // upright with gravity on there also undoes what 砍4 does to it on 245, should that move be
    // left before its own reset on 269.
    move("走", 10, M::walk())
        .at(10, targetUpright(), targetMachine.isApplyG(true))
        .at({14, 22, 30}, effect.walk())
        .at(33, machine.loop("走"));
    // Frame 34 picks between three moves. In the air it goes to 空中瞬步; on the ground with the
    // opponent outside the ranges 0 to 1000 and -1000 to 1000 it goes to 后撤步; otherwise the dash
    // plays on from 35. The lambda copies `inAir`, because it runs after the constructor has
    // returned and a reference to that local would dangle.
    move("瞬步", 34, M::dash())
        .at(34, unless([this, inAir] { return fighter.targetInRange(std::array<double, 2>{0, 1000}, std::array<double, 2>{-1000, 1000})() || inAir(); },
                       machine.gotoAndPlay("后撤步")),
            when(inAir, machine.gotoAndPlay("空中瞬步")))
        .at(35, machine.dash(4), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.dash())
        .at(39, machine.dashStop())
        .at(43, machine.idle());
    move("后撤步", 44, M::backStep())
        .at(50, fighter.setDirectToTarget())
        .at(65, machine.idle());
    move("空中瞬步", 66, M::airDash())
        .at(90, machine.idle());
    move("4.1", 91, M::heldCut())
        .at(120, machine.idle());
    move("跳砍", 121, M::hop())
        .at(125, machine.setAirMove(true))
        .at(127, machine.move(0, -5), machine.damping(0, 0.3))
        .at(131, machine.opens(Slot::skillAIR, "跳招"))
        .at({136, 137}, machine.idle());
    // Gravity is off from 138 and back on 144, the frame that also registers 跳招3 as the label for
    // touching the floor. The loop from 153 back to 跳招2 has no exit step of its own and relies on
    // that landing.
    move("跳招", 138, M::dive()).enters("跳招2", 148).enters("跳招3", 154)
        .at(138, machine.setAirMove(true), machine.isApplyG(false))
        .at(139, machine.closes(Slot::zhao2), machine.closes(Slot::zhao3))
        .at(144, machine.movePercent(1.2, 0.7), machine.addQi(5), machine.setTouchFloor("跳招3", true), machine.isApplyG(true))
        .at(145, effect.shadow(0, 0, 0))
        .at(153, machine.loop("跳招2"))
        .at(154, own("tz", true))
        .at(155, effect.shake(4, 4), targetHittable(), own("tzd", true))
        .at({162, 163}, machine.idle());
    // From 169 the hurt action is 格挡1, the counter registered further down, so a fighter struck
    // during the cut can answer it; 砍2 names 格挡2 in the same way. Frame 173 sets freeze entry 3 to
    // 0, and frame 1 sets it to 100 again. The follow-up slots open on 180, three frames before
    // the move goes idle.
    move("砍1", 164, M::cut1())
        .at(164, ownTurn(), voice({"k11", "k12", "k13", "k14"}))
        .at(165, machine.movePercent(0.7, 0), machine.dampingPercent(0.05, 0))
        .at(169, own("k1d"), machine.stopMove(), machine.setHurtAction("格挡1"), effect.shake(3, 3))
        .at(170, own("k1tx"), [this] { hitE("k1"); }, own("zz1"), own("zz2"), own("zz3", true))
        .at(171, [this] { hitE("k1"); })
        .at(172, own("ct"))
        .at(173, kit::hitFreezes({{3, 0}}))
        .at(180, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha))
        .at(183, machine.idle());
    // Same pattern as 砍1, with a longer window for the follow-up: the slots open on 197 and the
    // move goes idle on 205.
    move("砍2", 184, M::cut2())
        .at(184, ownTurn(), voice({"k21", "k22", "k23", "k24"}))
        .at(185, machine.movePercent(0.7, 0), machine.dampingPercent(0.05, 0), machine.setSteelBody(false))
        .at(189, machine.stopMove(), own("k2d"), machine.setHurtAction("格挡2"), effect.shake(3, 3))
        .at(190, own("k2tx"), [this] { hitE("k2"); }, own("zz1"), own("zz2"), own("zz3", true))
        .at(191, [this] { hitE("k2"); })
        .at(192, own("ct"))
        .at(197, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha), machine.opens(Slot::skill2))
        .at(205, machine.idle());
    // Shared by frames 211 and 215. The opponent is moved along with move_mc only if k30 has just
    // hurt it; after a miss it stays where it is.
    const kit::Step carryHurt = when(fighter.justHit("k30"), machine.moveTarget({.followmc = "move_mc", .speed = 0}));
    // An opponent already held ("stoned") diverts the move to 4.1 on its first frame. Otherwise
    // 218 jumps back to 212 and the charge repeats, with 215 setting the speed afresh on each
    // round, until the floor label registered on 211 leads to 砍3落地. The step on 218 names k3loop a
    // second time as a declared use, since the jump itself is hidden inside a lambda.
    move("砍3", 206, M::cut3()).enters("k3loop", 212).enters("砍3落地", 219)
        .at(206, ownTurn(), when([this] { return home.read("stoned").toBool(); }, machine.gotoAndPlay("4.1")))
        .at(207, machine.setSteelBody(false))
        .at(210, own("dianbu"))
        .at(211, machine.movePercent(3, -1), machine.setTouchFloor("砍3落地"), carryHurt, own("qi"))
        .at(215, machine.movePercent(3.5, 0.4), machine.dampingPercent(0.4, 0), carryHurt, effect.shadow(0, 0, 0),
            fighter.setCross(true))
        .at({216, 217}, fighter.setCross(true))
        .at(218, kit::Step([this] { gotoAndPlay("k3loop"); }, {{kit::Use::Kind::Label, "k3loop"}}))
        .at(219, own("k3tx"), voice({"k31", "k32", "k33"}))
        .at(220, effect.shake(4, 4), targetHittable())
        .at(227, machine.opens(Slot::bisha), machine.opens(Slot::zhao3), machine.opens(Slot::bishaUP))
        .at(230, machine.opens(Slot::attack, "砍4"))
        .at(236, machine.idle());
    // Only a hit by k4 floats the opponent on 245: gravity off, a slight rise, rotation -90. The
    // reset on 269 runs without a test, which does no harm after a miss. Follow-up slots open on
    // 252, so the move can be left before 269; standing also resets the rotation, and walking
    // resets rotation and gravity. The k4st launched on 245 must exist before 267 sends it to
    // "fly".
    move("砍4", 237, M::cut4())
        .at(237, effect.slowDown(0.5))
        .at(244, effect.shake(4, 4))
        .at(245, when(fighter.justHit("k4", false), targetMachine.isApplyG(false), targetMachine.move(0, -0.3),
                      [this] { fighter.targetClip.put("rotation", -90); }),
            own("k4st"), own("k4d"))
        .at(252, machine.opens(Slot::bisha), machine.opens(Slot::zhao1), machine.opens(Slot::zhao3), machine.opens(Slot::bishaUP))
        .at(265, machine.endAct())
        .at(267, effect.shake(5, 5), effect.shine(), machine.sendAttacker("k4st", "fly"))
        .at(269, targetUpright(), targetMachine.isApplyG(true))
        .at(287, machine.idle());
    // Registers one counter of 26 frames. For from = 288 the slots open on 289, the hurt action is
    // set on 292, `next` becomes available on 310 and the move goes idle on 313; the second
    // counter therefore starts on 314 and ends on 339, just before 砍技1. Naming `again` as the hurt
    // action lets a further blow replay the counter, and its first frame then applies addQi and
    // loseHp once more.
    const auto counter = [this](const std::string& again, const std::string& next, int from) {
        move(again, from, M::counter())
            .at(from, machine.addQi(10), fighter.loseHp(10))
            .at(from + 1, machine.opens(Slot::bisha, "格挡I"), machine.opens(Slot::bishaUP, "格挡WI"),
                machine.opens(Slot::zhao1, "强化普攻"))
            .at(from + 4, machine.setHurtAction(again))
            .at(from + 22, machine.opens(Slot::attack, next))
            .at(from + 25, machine.idle());
    };
    counter("格挡1", "砍2", 288);
    counter("格挡2", "砍3", 314);
    // The limit is tested on the first frame, so a move diverted to 石阙门 neither counts a summon
    // nor spends qi. Otherwise the count rises on 363 and the clone and the cost of 10 qi follow
    // on 364; leaving before 363 changes neither.
    move("砍技1", 340, M::summon())
        .at(340, when(summons.atLeast(CloneSummonRoot::SUMMONS), machine.gotoAndPlay("石阙门")))
        .at(341, effect.startShake(2, 2))
        .at(357, effect.endShake())
        .at(363, summons.add(1))
        .at(364, summon(), machine.addQi(-10))
        .at(365, machine.idle());
    // Where 砍技1 ends up once the summons are used up. It gives 10 qi where the summon takes 10.
    move("石阙门", 366, M::barrier())
        .at(370, machine.addQi(10))
        .at(375, effect.shake(1, 1), own("smoke1"))
        .at(380, own("sqm"))
        .at(397, machine.idle());
    move("招2", 398, M::wallPush())
        .at(399, machine.addQi(5))
        .at(403, machine.addAttacker(kit::child<WallPushClip>("wj").at(60, 0), {.gravity = true}))
        .at(459, machine.idle());
    // The common follow-up: the four supers and 格挡WI open their attack slot to it, and both
    // counters reach it through zhao1. It may thus start far from the opponent, which is why 462
    // first moves the fighter to an offset of 25 from it.
    move("强化普攻", 460, M::rush())
        .at(460, effect.dash())
        .at(462, fighter.moveToTarget(25, 0, true))
        .at(468, effect.startShake(2, 2), effect.slowDown(0.5))
        .at(484, effect.shake(4, 4), effect.shine())
        .at(489, machine.endAct())
        .at(500, machine.idle());
    move("招1", 501, M::dragon())
        .at(512, machine.addQi(10))
        .at(515, own("dragon"))
        .at(528, machine.opens(Slot::skill2))
        .at(531, machine.endAct())
        .at(534, machine.idle());
    move("砍技22", 535, M::followUp())
        .at(541, machine.addQi(10))
        .at(544, effect.shake(1, 1))
        .at(546, own("shu"))
        .at(566, machine.idle());
    // Drops the opponent's counter label and steel body. It runs on each frame from 578 to 582, so
    // that either one regained in between is cleared again, and it stands ahead of the launches on
    // 578 to 580.
    const auto clearGuard = kit::seq([this] { targetCounterCleared(); }, targetMachine.setSteelBody(false));
    // Freeze entry 3 is 0 while the gates strike and returns to 100 on 591, the value frame 1 also
    // sets. Change the two places together.
    move("招3", 567, M::gates())
        .at(573, targetUpright(), targetMachine.isApplyG(true), voice({"wu1", "wu2"}))
        .at(574, machine.addQi(10))
        .at(576, kit::hitFreezes({{3, 0}}))
        .at(577, own("dyg1", true))
        .at(578, clearGuard, own("dyg2", true))
        .at(579, clearGuard, own("dyg3", true), own("dyg4", true))
        .at(580, clearGuard, own("dyg5", true))
        .at({581, 582}, clearGuard)
        .at(591, machine.endAct(), kit::hitFreezes({{3, 100}}))
        .at(594, machine.idle());
    // Freeze entry 11 is raised from 50 to 200 for frames 603 to 606, then put back to the value
    // from frame 1; 摔2 does the same from 623 to 626.
    move("摔1", 595, M::throw1())
        .at(603, kit::hitFreezes({{11, 200}}))
        .at(604, machine.addQi(10))
        .at(607, kit::hitFreezes({{11, 50}}))
        .at(610, machine.movePercent(0.8, 0), machine.dampingPercent(0.1, 0))
        .at(622, machine.idle());
    move("摔2", 623, M::throw2())
        .at(623, kit::hitFreezes({{11, 200}}))
        .at(624, machine.addQi(20))
        .at(627, kit::hitFreezes({{11, 50}}), effect.shake(3, 3), machine.movePercent(0.8, 0), machine.dampingPercent(0.1, 0))
        .at(632, machine.endAct())
        .at(642, effect.shake(3, 3))
        .at({647, 649}, machine.idle());
    // The 20 qi of 652 are added before the test on 653, so they count towards the 100 the
    // enhanced version needs. Swapping the two frames would raise the gauge needed on entry.
    move("必杀", 650, M::super())
        .at(652, machine.addQi(20))
        .at(653, when(qiFull, machine.gotoAndPlay("强化必杀")))
        .at(654, superScreen(false))
        .at(656, effect.endBisha())
        .at(657, own("mr"))
        .at(676, effect.endBisha())
        .at(681, own("smoke1"))
        .at(691, machine.opens(Slot::attack, "强化普攻"))
        .at(701, machine.idle());
    // On 713 an opponent within 0 to 500 is approached to a point 90 above it; otherwise the
    // fighter moves once by 150 and -90. The fall then loops between 715 and 716 until the floor
    // label leads to 砸. A fighter already near the bottom line goes to 砸 at once on 714, without
    // waiting for a landing. Frame 715 registers the label itself, which also serves 格挡I, whose
    // jump to "fall" skips 702 to 714.
    move("砍技2", 702, M::drop()).enters("fall", 715).enters("砸", 717)
        .at(702, machine.addQi(20), effect.endBisha())
        .at(704, own("fs"))
        .at(705, machine.move(0, 0))
        .at({711, 712}, ownTurn())
        .at(713, either(fighter.targetInRange(std::array<double, 2>{0, 500}), fighter.moveToTarget(-5, -90, true), fighter.moveOnce(150, -90)))
        .at(714, machine.movePercent(0, 5), machine.setTouchFloor("砸"), when(tooLow, machine.gotoAndPlay("砸")),
            machine.isApplyG(true))
        .at(715, machine.setTouchFloor("砸"))
        .at(716, machine.gotoAndPlay("fall"))
        .at(717, effect.shake(3, 3), effect.shine())
        .at(718, own("za"))
        .at(725, machine.opens(Slot::zhao3), machine.opens(Slot::zhao2), machine.opens(Slot::bishaUP), machine.opens(Slot::bisha))
        .at(734, machine.idle());
    // Unlike 必杀, this tests the gauge on its first frame, before any gain, so it must already be
    // full on entry.
    move("上必杀", 735, M::upSuper())
        .at(735, when(qiFull, machine.gotoAndPlay("强化上必杀")))
        .at(736, superScreen(false))
        .at(741, effect.endBisha())
        .at(742, own("lhys1"))
        .at(760, machine.opens(Slot::attack, "强化普攻"))
        .at(764, machine.idle());
    // The 100 qi are taken here and not in 必杀, so the price is paid only once the branch is taken.
    // The jump from 653 comes after qiFull has held.
    move("强化必杀", 765, M::enhancedSuper())
        .at(765, machine.addQi(-100))
        .at(766, superScreen(false))
        .at(769, effect.endBisha())
        .at(770, view.focusSelf(1.8), effect.shake(3, 3), own("mr2"))
        .at(772, view.focusSelf(1.5))
        .at(774, view.focusSelf(1.3))
        .at(776, effect.startShake(2, 2))
        .at(803, effect.shine(16777215), effect.shake(5, 5))
        .at(805, own("jl"))
        .at(806, view.focusSelf(1.5))
        .at(808, view.focusSelf(1.8), machine.opens(Slot::attack, "强化普攻"))
        .at(810, effect.endBisha())
        .at(818, machine.idle());
    // Takes its 100 qi on the first frame, like 强化必杀, after the jump from 735.
    move("强化上必杀", 819, M::enhancedUpSuper())
        .at(819, machine.addQi(-100))
        .at(820, superScreen(false))
        .at(825, effect.endBisha())
        .at(826, own("hzj"))
        .at(827, view.focusSelf(1.5))
        .at(829, view.focusSelf(1.3))
        .at(842, machine.opens(Slot::attack, "强化普攻"))
        .at(847, effect.endBisha())
        .at(848, machine.idle());
    // lockTarget() is repeated up to 865 because one call stops the opponent just for that moment;
    // a dash or movement begun afterwards would carry it off. On 866 gdwi is placed relative to
    // the opponent's position.
    move("格挡WI", 849, M::counterUp())
        .at(849, machine.addQi(30), lockTarget())
        .at(850, superScreen(true))
        .at(852, lockTarget())
        .at(853, effect.shine(16777215), fighter.setDirectToTarget())
        .at(856, lockTarget())
        .during(858, 865, lockTarget())
        .at(866, effect.endBisha(),
            machine.addAttacker(kit::linkedChild(*this, "gdwi"), {.x = kit::atTarget(0), .y = kit::atTarget(-5), .gravity = false}))
        .at(872, machine.opens(Slot::attack, "强化普攻"))
        .at(878, machine.idle());
    // Has no idle step of its own. After moving above the opponent on 921 it sets speed, landing
    // label and gravity, then joins 砍技2 at "fall" and finishes through that move's landing frames.
    move("格挡I", 879, M::counterSuper())
        .at(879, machine.addQi(30))
        .at(880, superScreen(true))
        .at(883, fighter.setDirectToTarget())
        .at(902, effect.endBisha())
        .at(906, own("fs"))
        .at(914, machine.addAttacker(kit::linkedChild(*this, "gdi"), {.x = kit::atTarget(60), .gravity = false}))
        .at(921, fighter.moveToTarget(0, -90, true))
        .at(922, machine.movePercent(0, 5), machine.setTouchFloor("砸"), machine.setSteelBody(true), machine.isApplyG(true))
        .at(925, machine.gotoAndPlay("fall"));
    // The knock-down attacks are set to 0 on 953 and back to 1 on 1163. The cut-in must be
    // presented on 953, the single frame on which cbsvideo2 is placed. The finisher check starts
    // one frame later and stops on 1236, so HP that drops to the limit outside that window starts
    // no cut-scene.
    move("超必杀", 926, M::ultimate())
        .at(953, [this] { hurtTypes(0); }, presentCutIn())
        .at(954, aoyijcWatch.start())
        .at(992, targetHittable(), machine.moveTarget({.followmc = "move_mc", .speed = 0}))
        .at({1091, 1159}, targetHittable())
        .at(1163, [this] { hurtTypes(1); })
        .at(1236, aoyijcWatch.stop())
        .at(1252, machine.idle());
    move("开场", 1253, M::intro())
        .at(1277, effect.endBisha())
        .at(1329, machine.idle());
    move("落地", 1330, M::landing()).enters("起身", 1345)
        .at(1362, machine.idle());
    move("击飞_起", 1363, M::getUp())
        .at(1395, effect.shake(4, 4))
        .at(1416, machine.idle());
    // 被打 and the next three moves register poses without steps, so nothing in this table ends
    // them; the first step that goes idle after them is in 击飞_倒.
    move("被打", 1417, M::hurt());
    move("击飞", 1440, M::knockFlight());
    move("击飞_落", 1470, M::knockFall());
    move("击飞_弹", 1500, M::knockBounce());
    move("击飞_倒", 1530, M::knockLie())
        .at({1575, 1580}, machine.idle());
    // The order matters: the overlay goes up on 1602, the root changes form on 1647, and the stop
    // on 1648 keeps the timeline from running on into 胜利.
    move("万解", 1581, M::transform())
        .at(1602, superScreen(true), effect.startShake(1, 1), [this] {
            auto wk = kit::makeLinked(*this, "Wankai");
            if (!wk) throw rt::ScriptError("summon: the movie has no Wankai overlay");
            // The overlay becomes a child of the HUD display, not of this clip, so it does not
            // hang on this clip staying on the root when 1647 changes the root's frame.
            auto hud = kit::fight::hudDisplay();
            if (!hud) throw rt::ScriptError("summon: the HUD holds no display");
            hud->addChild(wk);
            set("WK", rt::Value(rt::ObjectPtr(wk)));
        })
        .at(1614, effect.shake(3, 3), effect.shine())
        .at(1645, effect.endBisha())
        .at(1646, effect.shake(3, 3), effect.shine(), own("bstx"))
        .at(1647, transform())
        .at(1648, machine.stop());
    move("胜利", 1649, M::win())
        .at(1671, machine.stop());
    // Stops on its own first frame, so the move is one held frame, while 胜利 plays 1649 to 1671
    // before it stops.
    move("失败", 1672, M::lose())
        .at(1672, machine.stop());
    // The guard as long as the engine plays it (4 frames), then its recovery.
    move("防御", 1673, M::guard());
    // The last move: it starts four frames after 防御 and has 1677 to 1680, the end of FRAMES. A
    // longer recovery needs FRAMES raised as well.
    move("防御恢复", 1677, M::guard());
}

// May be null, so callers test it: the table's tests then answer false, while ownTurn() throws.
qarn::GameSpritePtr SummonClip::ownSprite() const { return kit::sprites::own(*this); }

void SummonClip::randPlayVoice(const std::vector<std::string>& sounds, bool isClear) {
    if (sounds.empty()) return;
    // With no channel yet, as before the first voice, the test fails and a voice is drawn.
    if (isClear && voiceChannel && voiceChannel->position() < voiceLength) return;
    // rt::random() has to stay below 1 for the index to be in range: with four sounds, 0.6 gives
    // 2.4 and so index 2, the third name.
    const auto& drawn = sounds[static_cast<size_t>(rt::random() * static_cast<double>(sounds.size()))];
    auto movie = this->movie();
    auto cls = movie && movie->space() ? movie->space()->find(drawn) : nullptr;
    auto sound = cls ? cls->newInstanceAs<rt::Sound>() : nullptr;
    if (!sound) throw rt::ScriptError("summon: no voice " + drawn);
    // Stored together with the channel, because the isClear test compares the position of one with
    // the length of the other.
    voiceLength = sound->length();
    voiceChannel = sound->play(0, 0);
}

// hitType is written first, so it is set even when the blow missed or `type` is not 1. A movie
// without hitEE simply shows no spark.
void SummonClip::hitE(const std::string& id, int type) {
    home.put("hitType", type);
    if (type != 1 || !fighter.justHit(id, false)()) return;
    auto spark = kit::makeLinked(*this, "hitEE");
    if (!spark) return;
    spark->name = "hit";
    spark->alpha = 1;
    // One draw gives the size, the other the sign, so the angle lies between -70 and 70. The cast
    // below cuts towards zero: -34.9 becomes -34.
    const double turn = rt::random() * 70 * (rt::random() > 0.5 ? 1 : -1);
    spark->rotation = static_cast<int>(turn);
    addChild(spark);
    // The spark is launched by name, so it must be named and added to this clip first. The
    // trailing call runs the step at once instead of handing it to the table.
    machine.addAttacker("hit", {.gravity = false})();
}

// 0 is set while a gate holds the opponent and during the ultimate, 1 when either is over.
void SummonClip::hurtTypes(int v) const {
    for (const auto& id : heldDown()) fighter.setHurtType(id, v);
}

void SummonClip::targetCounterCleared() const { targetMachine.action.put("hurtAction", nullptr); }

// A clip without a parent, or on a parent without a machine, gives false; the watches then do
// nothing and stay on.
bool SummonClip::onRoot() const {
    auto root = parent();
    return root && !root->get("$mc_ctrler").isNone();
}

// Sets 0 on each tick while the opponent is held. The first tick that finds it free sets 1 and
// switches the watch off, until frame 1 starts it again.
void SummonClip::jidao() {
    if (!onRoot()) return;
    if (home.read("stoned").toBool()) return hurtTypes(0);
    hurtTypes(1);
    jidaoWatch.on(false);
}

void SummonClip::aoyijc() {
    if (!onRoot()) return;
    auto target = fighter.targetSprite.resolve();
    // No opponent, or HP above the limit, leaves the watch running for the next tick; HP of
    // exactly 5 goes through.
    if (!target || target->get("hp").toNumber() > FINISH_AT) return;
    const bool marked = fighter.target.read("IS_kessar_risen").toBool();
    // Switched off before the scene is made, so later ticks cannot add a second one, even if one
    // of the errors below is thrown.
    aoyijcWatch.on(false);
    auto scene = kit::makeLinked(*this, marked ? "Caidan" : "Aoyi");
    if (!scene) throw rt::ScriptError("summon: the movie has no finisher cut-scene");
    auto screen = kit::fight::screen();
    auto root = screen ? screen->parent() : nullptr;
    if (!root) throw rt::ScriptError("summon: the fight screen is on no root display");
    root->addChild(scene);
}

// With neither key held the fighter keeps its direction.
kit::Step SummonClip::ownTurn() {
    return [this] {
        auto self = ownSprite();
        if (!self) throw rt::ScriptError("summon: the fighter is not in the fight");
        if (keys.key("right")) self->direct(1);
        if (keys.key("left")) self->direct(-1);
    };
}

kit::Step SummonClip::lockTarget() {
    return [this] {
        // The chain starts from the target sprite each time the step runs, so it acts on whoever
        // is the opponent then.
        kit::EngineRef ctrl(fighter.targetSprite, "getCtrler");
        kit::EngineRef mc(ctrl, "getMcCtrl");
        kit::EngineRef(mc, "getAction").put("isDashing", false);
        fighter.targetSprite.put("isAllowBeHit", true);
        ctrl.call("setCross", {false});
        mc.call("stopMove");
    };
}

kit::Step SummonClip::targetHittable() const {
    return [this] { fighter.targetSprite.put("isAllowBeHit", true); };
}

// Takes back the -90 that 砍4 sets on the opponent's clip.
kit::Step SummonClip::targetUpright() const {
    return [this] { fighter.targetClip.put("rotation", 0); };
}

kit::Step SummonClip::superScreen(bool ultimate) const { return seq(effect.bisha(ultimate), view.stageShown()); }

// The list is moved into the step, which outlives this call. isClear stays false, so a new voice
// starts even while the last one still plays.
kit::Step SummonClip::voice(std::vector<std::string> sounds) {
    return [this, sounds = std::move(sounds)] { randPlayVoice(sounds); };
}

// Returns a step and launches nothing itself; the attack starts when the table runs that step.
kit::Step SummonClip::launch(const std::string& instance, bool gravity) {
    return machine.addAttacker(kit::linkedChild(*this, instance), {.gravity = gravity});
}

kit::Step SummonClip::summon() { return clones.summon("dovrenik"); }

kit::Step SummonClip::presentCutIn() {
    return [this] {
        auto cutIn = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("cbsvideo2"));
        if (!cutIn) throw rt::ScriptError("summon: no cut-in cbsvideo2 on the clip");
        // The owner is handed over before presentCutScene() gets the cut-in, so it is already set
        // by then.
        cutIn->set("owner_mc", machine.ref().call("getFighterMc"));
        auto opponent = fighter.targetClip.resolve();
        // The cast gives null both for a missing opponent and for one that is not a movie clip, so
        // one check covers both.
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(opponent);
        if (!clip) throw rt::ScriptError("summon: the opponent shows no character clip");
        kit::presentCutScene(cutIn, *clip, {.index = 4, .scale = 3, .mirror = true, .rotation = -5});
        // The copy is a picture of the opponent held hurt: its own scripts, which look for
        // a fighter root it does not stand on, are not the fight's business.
        if (auto copy = std::dynamic_pointer_cast<rt::MovieClip>(cutIn->getChildByName(kit::CutScene::COPY))) {
            // Has to live through the jump below, so that errors from the copy's scripts arrive as
            // exceptions and the empty catch can drop them. Exceptions of other types still pass.
            rt::MovieClip::PropagateScriptErrors quiet(copy);
            try {
                copy->gotoAndStop(rt::Value(HURT_POSE));
            } catch (const rt::ScriptError&) {
            }
        }
    };
}

kit::Step SummonClip::transform() {
    return kit::Step(
        [this] {
            auto root = std::dynamic_pointer_cast<rt::MovieClip>(parent());
            if (!root) throw rt::ScriptError("summon: the character clip is not on its root");
            // The watches go off while the clip is still on its root; the jump below takes the
            // root to another form, where their checks no longer belong.
            for (auto* watch : {&jidaoWatch, &qiTrickle, &aoyijcWatch}) watch->on(false);
            root->gotoAndStop(CloneSummonRoot::GOLEM_FORM);
        },
        {}, true);
}

}  // namespace cloneSummonFighter
