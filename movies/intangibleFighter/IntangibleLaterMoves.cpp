// The intangible fighter's moves from frame 600 on: the rush and the seize, the
// pocket-space follow-ups and supers, the skills and the neutral special, the supers, the
// ultimate with its summon cut-scene, and the round frames.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BurnClip.h"
#include "CutScene.h"
#include "FlourishClip.h"
#include "HammerClip.h"
#include "IntangibleArt.h"
#include "IntangibleClip.h"
#include "IntangibleLook.h"
#include "LaterMoveArt.h"
#include "LaunchClip.h"
#include "LobbedShurikenClip.h"
#include "PocketReleaseClip.h"
#include "SpaceClip.h"
#include "StakeClip.h"
#include "SummonScene.h"
#include "WarpClip.h"
#include "Watch.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Random.h"
#include "rt/Unanswered.h"

namespace intangibleFighter {

using kit::either;
using kit::seq;
using kit::Slot;
using kit::Step;
using kit::Test;
using kit::unless;
using kit::when;
using A = IntangibleArt;
using M = LaterMoveArt;
using L = IntangibleLook;

namespace {

// Returns a test that runs both parts each time it is asked, not while the table is built. The
// parts are moved into the closure, so it owns them after this call returns. The && skips b when a
// is false, so put the part that must hold first in front.
Test both(Test a, Test b) {
    return [a = std::move(a), b = std::move(b)] { return a() && b(); };
}


}  // namespace

// Fills in the move table and plays nothing itself. Shared launches, children, steps and tests
// come first, because the rows below copy them by value. Frame numbers are absolute on the clip's
// timeline: 招20 starts at 602 and has its last row at 620, and 招21 takes over at 621, so a row's
// frame must lie inside its own move. The lambdas hold this, so the steps must not outlive the
// clip.
void IntangibleClip::laterMoves() {
    const kit::Launch still{.gravity = false};
    // Ties both axes to the target with no offset, where the launch above leaves x and y at their
    // defaults. Both switch gravity off.
    const kit::Launch onTarget{.x = kit::following(0), .y = kit::following(0), .gravity = false};
    const kit::Child sw = kit::child<WarpClip>("sw");
    const kit::Child dcmc = kit::child<LaunchClipOf<LaunchKind::InPlace>>("dcmc");
    const kit::Child pp = kit::child<PocketReleaseClip>("pp");
    // The string is the name the clip is addressed by later: the two supers send "end" to
    // "VeilSpace" to close the space, so this name and theirs must stay the same.
    const kit::Child space = kit::child<SpaceClip>("VeilSpace");
    const kit::Child flamemc = kit::child<BurnClip>("flamemc");
    const kit::Child stake = kit::child<StakeClip>("WoodWJ");
    const kit::Child shuriken = kit::child<LobbedShurikenClip>("WUslj");
    const kit::Child bflw = kit::child<FlourishClipOf<Flourish::LeafGust>>("bflw");
    const Step neutral = machine.idle();
    const Step add = machine.addAttacker(sw, still);

    // The clip's own fields by name; an unset one counts as 0 or false.
    const auto ownSet = [this](std::string name, rt::Value v) -> Step {
        // Name and value are copied in while the table is built, and the field is written only
        // when the step runs. A value that depends on the state of play needs its own lambda, as
        // the bsloop count has.
        return [this, name = std::move(name), v = std::move(v)] { set(name, v); };
    };
    // The field is read when the test runs, so a row sees what earlier frames wrote, as the cbshit
    // check on 1587 does.
    const auto ownFlag = [this](std::string name) -> Test {
        return [this, name = std::move(name)] { return get(name).toBool(); };
    };

    // The rush's follow-ups, while the chain count allows them (5 in the strong form, else 2).
    const Step chainSlots = seq(machine.opens(Slot::zhao1, "招21"), machine.opens(Slot::zhao2, "招21"), machine.opens(Slot::zhao3, "招30"));
    // The limit is chosen when the step runs, so a change of veil state counts at once. 招21 raises
    // the count on its first frame. Starting from 0 outside the perfect veil, the slots open after
    // 招20 and after the first two 招21 (counts 1 and 2), and stay shut after the third (count 3).
    const Step chain = either(veil.perfect(), when(zhao2times.atMost(5), chainSlots), when(zhao2times.atMost(2), chainSlots));
    // Into the pocket space when "zhs" hit: hidden, `swx` 1, the release clip kept on it.
    const Step capture = when(fighter.justHit("zhs"), view.targetHidden(), swx.set(1), machine.addAttacker(pp, onTarget));
    const Step holdAtPoint = machine.moveTarget({.followmc = "xxx", .speed = 0});
    // The wood is looked up as "WoodHit", not under the "WoodWJ" name the stake is launched with,
    // and the "hot" messages go to that same name.
    const Test woodAlive = attackerAlive("WoodHit");

    // Frames | Script (one line a row of the table)
    move("招20", 602, A::thrust("zh2atm", 1, 12, L::warpColor))
        .at(602, machine.stopMove())
        .at(603, window(false), releasePocket(), confirmHold("zh2"), machine.movePercent(0.8, 0), machine.dampingPercent(0.08, 0),
            effect.shadow(-100, -100, -100), machine.addAttacker(dcmc, still))
        .at(604, window(false), confirmHold("zh2"))
        .at(605, confirmHold("zh2"), machine.movePercent(2.7, 0), machine.dampingPercent(0.08, 0), effect.shake(1, 1), effect.dash())
        .at({606, 607, 608}, confirmHold("zh2"))
        .at(609, machine.setHitTarget("zh2atm", "招22"), confirmHold("zh2"), greying(false))
        .at(610, machine.setHitTarget("zh2atm", "招22"), confirmHold("zh2"), machine.dampingPercent(0.34, 0))
        .at(611, effect.endShadow())
        .at(612, chain)
        .at(615, machine.endAct())
        .at(620, neutral);
    // The count goes up on 621, before the key check on 624, so a try that falls back to 招20 for
    // lack of the zhao2 key has already used one step of the chain. The warp itself, with its
    // shadow, shake and dash, starts only after that check. Unlike 招20, no row here names 招22 as a
    // hit target.
    move("招21", 621, A::thrust("zh2atm", 5, 11, L::veilColor))
        .at(621, window(true), zhao2times.add(1), heldTurn(), machine.movePercent(0.9, 0), machine.dampingPercent(0.08, 0), add)
        .at(624, unless(checkKey("zhao2", true), machine.gotoAndPlay("招20")), machine.stopMove())
        .at(625, greying(true), blackbug.start(), machine.addAttacker(dcmc, still))
        .at(626, machine.movePercent(2.7, 0), machine.dampingPercent(0.08, 0), effect.shake(1, 1), effect.dash())
        .at(630, greying(false))
        .at(631, machine.dampingPercent(0.34, 0))
        .at(632, effect.endShadow())
        .at(634, chain)
        .at(637, machine.endAct())
        .at(641, neutral);
    // Entered as the hit target of 招20. On 666 the veil decides which supers the two slots lead
    // to, and the attack key goes to 虚隙 at once. Leaving there skips the clean-up on 678, which is
    // why 虚隙 and the pocket-space supers level the tilt themselves. When nothing is pressed, 678
    // undoes the tilt, the zoom flag and the Bugreduce1 run begun on 643 and 644.
    move("招22", 643, M::seize())
        .at(643, tilt(45), window(false), woodEnd(), machine.addQi(5), fighter.setCross(true), holdAtPoint,
            machine.movePercent(0.65, 0), machine.dampingPercent(0.04, 0), effect.shake(4, 4), effect.dash(), effect.slowDown(0.2))
        .at(644, view.focusSelf(3.5), zooom.set(1), opponentFaces(), Bugreduce1.start())
        .at(645, hurtglowOn.set(1))
        .at(648, hurtglowOn.set(0))
        .at(664, fighter.setCross(false))
        .at(665, effect.endBisha())
        .at(666, either(veil.perfect(),
                        seq(machine.opens(Slot::bisha, "虚隙空间暴风乱舞", 100), machine.opens(Slot::bishaUP, "虚隙空间小手一拍", 100)),
                        seq(machine.opens(Slot::bisha, "必杀1", 100), machine.opens(Slot::bishaUP, "上必杀", 100))),
            when(checkKey("attack", false, 0), machine.gotoAndPlay("虚隙")))
        .at(677, machine.endAct())
        .at(678, tilt(0), effect.endBisha(), zooom.set(0), Bugreduce1.stop(), effect.shake(8, 9), effect.shine(0))
        .at(680, effect.endBisha())
        .at(687, machine.endAct())
        .at(694, neutral);

    // The pocket-space follow-ups.
    move("虚隙", 696, M::swallow(0))
        .at(696, tilt(0), machine.endAct(), effect.slowDown(0.2), effect.shake(3, 3), effect.endShadow())
        .at(697, capture, add)
        .at(705, machine.endAct())
        .at(712, neutral, effect.endBisha());
    // Same swallow as 虚隙, but the hit on "zhs" is asked for on 718, one frame after the attacker
    // is added, where 虚隙 asks on its second frame. In both, a miss leaves swx and the target's
    // visibility as they were, since the whole capture hangs on the hit.
    move("虚隙1", 713, M::swallow(3))
        .at(717, tilt(0), machine.endAct(), add)
        .at(718, capture, effect.slowDown(0.2), effect.shake(3, 3))
        .at(730, machine.endAct())
        .at(736, effect.endBisha())
        .at(737, neutral);
    // The skill2 follow-up that the air attack and the chain open.
    move("砍技2z", 738, M::sweep("kj12atm", 3, 7))
        .at(749, neutral);

    // The pocket-space supers: the storm plays the whole run, the hand clap leaves at 818.
    const Step hideInSpace = seq(tilt(0), Bugreduce.stop());
    // Keeps the 1 that the storm's label wrote one frame earlier and turns any other value into 0,
    // so after this step the field says which super is playing: 1 for the storm, 0 for the clap.
    const Step entering = seq(hideInSpace, unless(VeilBS_Choose.is(1), VeilBS_Choose.set(0)),
                              effect.endBisha());
    // Knocked out of a pocket-space super, the fighter still gives back the HUD and the stage.
    const Step giveBackView = restoreOnLeaving({"虚隙空间暴风乱舞", "虚隙空间小手一拍", "虚隙空间暴风乱舞1", "虚隙空间小手一拍1", "虚隙空间",
                                                "虚隙空间小手一拍show"},
                                               seq(view.hudAlpha(1), view.stageShown()));
    // Shared by both ways in, on 753 and 788, so that the target vanishes under the red flash
    // whichever label was entered.
    const Step plunge = seq(effect.slowDown(0.2), effect.shake(9, 6), effect.shine(0xFF0000), view.targetHidden());
    // Five labels share one run of frames. Entering at 751 writes 1 and at 752 does not; 785 then
    // jumps to 789, over the second pair of labels, which does the same job on 786 and 787 and
    // simply runs on into 789. On 818 a 1 stays for the storm and a 0 jumps to the clap at 899.
    // The choice goes back to 0 on 820, after it has been read. "end" is sent to the space on 880,
    // two frames before the stage returns.
    move("虚隙空间暴风乱舞", 751, M::storm()).enters("虚隙空间小手一拍", 752).enters("虚隙空间暴风乱舞1", 786)
        .enters("虚隙空间小手一拍1", 787).enters("虚隙空间", 789)
        .at(751, VeilBS_Choose.set(1))
        .at(752, entering)
        .at(753, plunge)
        .at(785, machine.gotoAndPlay("虚隙空间"))
        .at(786, VeilBS_Choose.set(1))
        .at(787, entering)
        .at(788, plunge)
        .at(817, view.stageHidden(), giveBackView)
        .at(818, unless(VeilBS_Choose.is(1), machine.gotoAndPlay("虚隙空间小手一拍show")))
        .at(819, view.focusTarget(3.5))
        .at(820, VeilBS_Choose.set(0), holdAtPoint, view.targetHidden(), view.hudAlpha(0), machine.addAttacker(space, still))
        .at(838, view.zoom(3.3)).at(839, view.zoom(3.1)).at(840, view.zoom(3)).at(841, view.zoom(2.8)).at(842, view.zoom(2.6))
        .at(843, view.zoom(2.3)).at(844, view.zoom(2)).at(845, view.zoom(1.7), view.targetShown()).at(846, view.zoom(1.5))
        .at(847, view.focusSelf(1.5)).at(848, view.focusSelf(1.4)).at(850, view.focusSelf(1.3)).at(852, view.focusSelf(1.2))
        .at(879, holdAtPoint, machine.addAttacker(flamemc, onTarget))
        .at(880, sendAttacker("VeilSpace", "end"))
        .at(881, effect.endBisha(), view.hudAlpha(1))
        .at(882, view.stageShown())
        .at(890, view.targetShown(), add)
        .at(897, neutral);
    // Reached from 818 with the stage already hidden, so only the HUD is hidden here. The random
    // number is drawn once, on 952, and kept in a field, so the flash and the damage agree across
    // two frames: 0.1 gives the red shine and a power of 375, 0.6 gives neither flash and a power
    // of 250. Drawing again on 953 would let them differ.
    move("虚隙空间小手一拍show", 899, M::clap())
        .at(899, holdAtPoint, machine.addAttacker(space, still))
        .at(900, view.focusTarget(5.5), view.hudAlpha(0), giveBackView)
        .at(905, view.targetShown())
        .at(936, view.targetHidden())
        .at(941, view.zoom(3))
        .at(942, view.targetShown())
        .at(951, view.zoom(3.55))
        .at(952, [this] { set("randomNum", rt::random()); },
            when([this] { return get("randomNum").toNumber() < 0.25; }, effect.shine(0xFF0000), effect.shake(7, 7)),
            effect.shake(6, 7), view.targetHidden())
        .at(953, either([this] { return get("randomNum").toNumber() < 0.25; },
                        seq([this] { attack("swbsarm1").set("power", 375); }, effect.shine(0xFF0000)),
                        [this] { attack("swbsarm1").set("power", 250); }))
        .at(954, view.zoom(2.75))
        .at(981, effect.endBisha())
        .at(982, sendAttacker("VeilSpace", "end"))
        .at(983, effect.endBisha())
        .at(984, view.stageShown())
        .at(985, view.hudAlpha(1))
        .at(991, add)
        .at(992, view.targetShown())
        .at(994, neutral);

    // The wood-stake skill and its wood follow-ups.
    move("砍技2", 995, M::stakeLeap())
        .at(1001, either(woodBurning(), machine.gotoAndPlay("招2011"), when(woodAlive, machine.gotoAndPlay("砍技21"))))
        .at(1002, woodhit.set(false), add,
            when(both(both(veil.on(), veil.perfect()), fighter.targetInRange({{-100, 600}}, {{-250, 300}})),
                 fighter.moveToTarget(-120, 0, true)),
            machine.movePercent(1, -1.15))
        .at(1003, window(false))
        .at(1005, machine.dampingPercent(0.1, 0.1))
        .at(1006, add)
        .at(1007, when(woodAlive, machine.gotoAndPlay("砍技21")))
        .at(1009, releasePocket(), machine.movePercent(-0.5, -0.35), machine.dampingPercent(0, 0.05))
        .at(1010, WoodWJhit.start())
        .at(1013, machine.addAttacker(dcmc, still), machine.addAttacker(stake, still))
        .at(1018, machine.opens(Slot::skill2, "砍技22"))
        .at(1024, machine.endAct())
        .at(1026, WoodWJhit.stop())
        .at(1027, neutral);
    // Each label enters at a different depth. 砍技21 first checks for burning wood and range; 砍技22
    // skips both checks and uses the taller box on 1030; 砍技222 skips the approach as well. With
    // the target 200 across and 110 down, 砍技21 fails its limit of 100 and goes to 砍技222, while
    // 砍技22 passes its limit of 120 and moves to the target. The fire is held off from 1052 to
    // 1057, and the restore on leaving covers an exit between those frames. Landing after 1057
    // goes to 1065.
    move("砍技21", 1028, M::woodDrop()).enters("砍技22", 1029).enters("砍技222", 1034).enters("砍技22touch", 1065)
        .at(1028, when(woodBurning(), machine.gotoAndPlay("招2011")),
            unless(fighter.targetInRange({{-100, 300}}, {{-100, 100}}), machine.gotoAndPlay("砍技222")))
        .at(1029, add)
        .at(1030, window(false),
            either(fighter.targetInRange({{-100, 300}}, {{-120, 120}}), fighter.moveToTarget(-80, -75, true), machine.movePercent(1, -1.4)))
        .at(1032, heldTurn(), machine.movePercent(0.5, -0.4))
        .at(1034, WoodHuo.set(0), machine.dampingPercent(0.1, 0.1), add, voices(4))
        .at(1035, window(false))
        .at(1036, releasePocket())
        .at(1038, machine.movePercent(-0.05, -0.02))
        .at(1039, machine.addAttacker(bflw, still))
        .at(1040, when(both(fighter.justHit("kj21", true), woodHeld()), sendAttacker("WoodHit", "hot")), effect.shake(3, 4))
        .at(1047, when(both(fighter.justHit("kj21", true), woodHeld()), sendAttacker("WoodHit", "hot")))
        .at(1051, machine.dampingPercent(0.05, 0.05))
        .at(1052, [this, burning = woodBurning()] { attack("kj22").set("hurtType", burning() ? 0 : 1); }, fireBurns(false),
            restoreOnLeaving({"砍技21", "砍技22", "砍技222", "砍技22touch"}, fireBurns(true)))
        .at(1053, machine.movePercent(-0.3, -0.05), machine.dampingPercent(0, 0.03), machine.isApplyG(true))
        .at(1057, machine.setTouchFloor("砍技22touch", true), fireBurns(true))
        .at(1075, machine.endAct())
        .at(1076, neutral);

    // The neutral special: three lobbed shuriken (the warp slam while intangible).
    move("招1", 1077, M::throwing())
        .at(1082, window(true), when(veil.on(), machine.gotoAndPlay("招30")))
        .at(1083, machine.addQi(5))
        .at(1087, window(false))
        .at(1088, add)
        .at({1089, 1090, 1091}, machine.addAttacker(shuriken, {.gravity = true}))
        .at(1093, window(true))
        .at(1095, machine.opens(Slot::attack, "砍6"))
        .at(1111, neutral);
    // With the target inside the box, the fighter is placed 80 from it; otherwise it gets a speed
    // of -4 instead. The damping comes two frames later, so that the movement has those frames to
    // itself.
    move("虚步", 1112, A::warp())
        .at(1113, add)
        .at(1116, either(fighter.targetInRange({{-100, 150}}, {{-50, 50}}), fighter.moveToTarget(80, 0, true), machine.movePercent(-4, 0)))
        .at(1118, machine.dampingPercent(5, 0))
        .at(1119, add)
        .at(1122, neutral);

    // The grab and its blast: "k11" and "k10" send the opponent to the walls.
    const Step blastWoodEnd = when([this] { return fighter.justHit("k11")() || fighter.justHit("k10")(); }, woodEnd());
    // The kj1 flag is cleared on 1147, near the end, so a blast broken off before then leaves it
    // set and the next 砍技1 leads here again. The wood is ended on 1135 or 1137, and only if "k11"
    // or "k10" has just hit.
    move("砍技11", 1123, M::blast())
        .at(1129, releasePocket(), window(false))
        .at(1130, effect.slowDown(0.1))
        .at(1133, effect.shake(7, 7), effect.slowDown(0.1))
        .at({1135, 1137}, blastWoodEnd)
        .at(1147, kj1.set(false))
        .at(1148, machine.opens(Slot::attack, "砍6"))
        .at(1149, window(true))
        .at(1161, neutral);
    // The grab leads to the blast in two ways: through the skill1 slot opened on 1177, or on the
    // next use, when the flag set on 1178 makes 1162 jump straight to 砍技11. A grab cut short
    // before 1178 sets no flag, so the next one is a plain grab. The pocket is released before the
    // jump, so both routes do it.
    move("砍技1", 1162, M::grab())
        .at(1162, releasePocket(), when(kj1.on(), machine.gotoAndPlay("砍技11")))
        .at({1169, 1170}, confirmHold("kj11", "xxx", true))
        .at(1177, machine.opens(Slot::bishaUP), machine.reopens(Slot::zhao3), machine.opens(Slot::skill1, "砍技11"),
            machine.opens(Slot::attack, "砍5"))
        .at(1178, kj1.set(true))
        .at(1191, neutral);
    // Gives 5 qi and returns to neutral, where 蓄气2 gives 10 and runs on into an attack.
    move("蓄气", 1192, A::summon(24, L::veilColor))
        .at(1201, machine.addQi(5))
        .at(1205, fighter.setCross(true))
        .at(1216, neutral);
    // Jumps to the blast three frames after the qi is added, without asking for the kj1 flag, so
    // no grab has to come first.
    move("蓄气2", 1217, A::summon(8, L::veilColor))
        .at(1222, machine.addQi(10))
        .at(1225, machine.gotoAndPlay("砍技11"));
    // The target is tied to move_mc from the first frame, and the release on 1239 comes ten frames
    // before the return to neutral.
    move("拖拽", 1226, M::drag())
        .at(1226, machine.moveTarget({.followmc = "move_mc", .speed = 5}))
        .at(1239, machine.release())
        .at(1249, neutral);

    // The supers.
    move("必杀", 1250, M::rush(6, 37))
        .at(1256, when(veil.on(), machine.gotoAndPlay("必杀0")))
        .at(1257, window(false))
        .at(1258, effect.bisha(false, "榆尘1"))
        .at(1259, releasePocket(), effect.endBisha())
        .at(1260, machine.setHitTarget("bs1atm", "必杀1"), machine.movePercent(1.8, 0), effect.dash(), effect.shadow(-150, -150, -150))
        .every(1261, 1279, 2, effect.walk())
        .at(1280, machine.dampingPercent(0.08, 0), effect.dash())
        .at(1281, effect.endShadow())
        .at(1287, machine.endAct())
        .at(1296, neutral);
    // The rush 必杀 jumps to on 1256 while the veil is on. It crosses from its first frame and names
    // the hit target on three frames running, 1300 to 1302, where 必杀 does so once. Both lead to
    // 必杀1 on a hit. The walk effect falls on every second frame from 1303 up to and including
    // 1319, just before the damping on 1320.
    move("必杀0", 1297, M::rush(3, 30))
        .at(1297, fighter.setCross(true), releasePocket())
        .at(1298, window(false), effect.bisha(false, "榆尘1"))
        .at(1299, effect.endBisha())
        .at(1300, machine.setHitTarget("bs1atm", "必杀1"), machine.movePercent(1.8, 0), effect.dash(), effect.shadow(-150, -150, -150))
        .at(1301, machine.setHitTarget("bs1atm", "必杀1"), effect.walk())
        .at(1302, machine.setHitTarget("bs1atm", "必杀1"))
        .every(1303, 1319, 2, effect.walk())
        .at(1320, machine.dampingPercent(0.08, 0), effect.dash())
        .at(1321, effect.endShadow())
        .at(1327, machine.endAct())
        .at(1336, neutral);
    // Shake and dash for a beat of the flurry; the push forward is a separate step because the two
    // fall on different frames.
    const Step flurryHit = seq(effect.shake(4, 4), effect.dash());
    const Step flurryStep = seq(machine.movePercent(0.1, 0), machine.dampingPercent(0.02, 0));
    // The stretch from 1350 to 1378 plays twice. The counter is set to 0 on 1349, just ahead of
    // the 必杀10 label: at the first pass 0 is below 1, so 1378 jumps back and raises it to 1, and
    // at the second pass the test fails and play runs on to 1381. Moving the reset inside the loop
    // would make it repeat without end.
    move("必杀1", 1337, M::flurry()).enters("必杀10", 1350)
        .at(1337, window(false), fighter.setCross(true), woodEnd(), effect.shine(0xFF0000), effect.shadow(50, -50, 50))
        .at(1339, fighter.setCross(true))
        .at(1340, machine.moveTarget({.followmc = "move_mc", .speed = 14}))
        .at(1345, machine.moveTarget({.followmc = "move_mc", .speed = 7}))
        .at(1349, ownSet("bsloop", 0))
        .at(1350, fighter.setCross(true), flurryHit)
        .at(1353, flurryStep)
        .at(1355, flurryHit)
        .at(1357, fighter.setCross(true), flurryStep)
        .at(1366, flurryStep)
        .at(1367, fighter.setCross(true), flurryHit)
        .at(1372, fighter.setCross(true), flurryStep)
        .at(1373, flurryHit)
        .at(1378, when([this] { return get("bsloop").toNumber() < 1; }, machine.gotoAndPlay("必杀10"),
                       [this] { set("bsloop", get("bsloop").toNumber() + 1); }))
        .at(1381, effect.endShadow())
        .at(1382, add)
        .at(1385, fighter.moveToTarget(105, 0, true))
        .at(1387, add)
        .at(1388, machine.movePercent(0.8, 0), machine.dampingPercent(0.02, 0))
        .at(1391, flurryHit)
        .at(1396, machine.dampingPercent(0.08, 0))
        .at(1409, machine.endAct())
        .at(1414, neutral);
    // The fighter is put beside and above the target on 1438, before the hammers leave on three
    // successive frames. All three share the name "tz" and differ only in the HammerClip constant
    // passed. The recoil on 1446 is damped on the vertical axis alone.
    move("上必杀", 1415, M::hammerThrow())
        .at(1416, effect.bishaUnregistered(false, "苇禾"))
        .at(1435, effect.endBisha())
        .at(1438, fighter.moveToTarget(135, -120, true))
        .at(1440, add)
        .at(1445, releasePocket())
        .at(1446, machine.movePercent(-0.6, -0.7), machine.dampingPercent(0, 0.04))
        .at(1448, add)
        .at(1449, machine.addAttacker(kit::child<HammerClip>("tz", HammerClip::first), still))
        .at(1450, machine.addAttacker(kit::child<HammerClip>("tz", HammerClip::second), still))
        .at(1451, machine.addAttacker(kit::child<HammerClip>("tz", HammerClip::third), still))
        .at(1459, neutral);
    // One test for both burn steps below, so they answer to the same hit.
    const Test kbsLanded = fighter.justHit("kbs", true);
    const Step latchedBurn = ignite(kbsLanded);
    // Sends "hot" on each listed frame where the hit has landed and the wood is held. The hit is
    // tested first, so woodHeld is not asked without one.
    const Step plainBurn = when(both(kbsLanded, woodHeld()), sendAttacker("WoodHit", "hot"));
    // The two kinds of burn alternate in part over the flurry, with latched ones on 1478, 1482,
    // 1487 and 1493 and plain ones between and after them. Frame 1532 has two rows, the burn and
    // the shake. Movement here uses fixed speeds, not the percentages of the ground moves.
    move("空中必杀", 1460, M::airFlurry())
        .at(1464, effect.bishaUnregistered(false, "苇禾"), effect.dash())
        .at(1476, effect.endBisha())
        .at(1477, releasePocket(), machine.move(-1.5, -2.3), machine.damping(0.012, 0.02))
        .at({1478, 1482, 1487, 1493}, latchedBurn)
        .at({1484, 1489, 1491, 1495, 1497, 1499, 1532}, plainBurn)
        .at(1532, effect.shake(3, 2))
        .at(1544, neutral);

    // The ultimate: a pull and a grab, and on a catch the summon into the pocket space.
    const Step grabbed = seq(ownSet("cbshit", true), view.targetHidden());
    // The catch is remembered in cbshit, because the hit may land well before the jump: "cbs" on
    // 1575 sets the flag and hides the target, play goes on, and 1587 jumps to 超必杀1. The flag is
    // cleared on 1570 so that one left from an earlier use cannot count as a catch. Without a hit,
    // play passes 1587 and the rows after it show the target.
    move("超必杀", 1545, M::pull())
        .at(1550, effect.bishaUnregistered(true, "苇禾"))
        .at(1551, window(false))
        .at(1568, effect.endBisha())
        .at(1570, ownSet("cbshit", false), machine.moveTarget({.followmc = "move_mc", .speed = 25}), fighter.setCross(true),
            effect.shake(3, 3))
        .at(1571, releasePocket(), add)
        .during(1572, 1583, when(fighter.justHit("cbs"), grabbed))
        .at({1577, 1583}, add)
        .during(1584, 1586, when(fighter.justHit("cbs000"), grabbed))
        .at(1587, when(ownFlag("cbshit"), machine.gotoAndPlay("超必杀1"), ownSet("cbshit", false)))
        .at({1588, 1590, 1593, 1594, 1596}, view.targetShown())
        .at(1601, neutral);
    // The scene occupies frame 1619 alone, and its name must match the one presentCutScene is
    // given on that same frame.
    place<SummonScene>(1619, 1619, "cbsvideo2");
    // The target arrives hidden by the catch and is shown again on 1621, after the cut-scene has
    // been presented. The near knock-out mark is cleared on 1666 and decided on 1681, so it tells
    // of this summon only: 1 hp left sets it, 2 leaves it false. The victory move reads it later.
    move("超必杀1", 1602, M::summon())
        .at(1603, window(false), add, voices(5))
        .at(1619, kit::presentCutScene(*this, "cbsvideo2", fighter.targetClip, {.copyRequired = false}))
        .at(1621, view.targetShown())
        .at(1622, machine.moveTarget({.followmc = "move_mc", .speed = 0}))
        .at({1629, 1664}, view.targetShown())
        .at(1666, isDie.set(false))
        .at(1677, add)
        .at(1681, when([this] { return fighter.targetSprite.read("hp").toNumber() <= 1; }, isDie.set(true)))
        .at(1687, neutral);
    // The throws.
    move("摔1", 1688, M::throwOne())
        .at(1689, window(true))
        .at(1720, window(false), [this] {
            // The cast gives null when there is no main sprite or it is of another type; the flag
            // is then left alone and the throw carries on.
            if (auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(selfMain())) own->isAllowBeHit = false;
        })
        .at(1757, machine.movePercent(0.7, 0), machine.dampingPercent(0.02, 0))
        .at(1760, neutral);
    // The push on 1773 runs undamped for five frames, then a strong damping stops it, where 摔1
    // sets both on one frame.
    move("摔2", 1761, M::throwTwo())
        .at(1773, machine.movePercent(0.8, 0))
        .at(1778, machine.dampingPercent(0.2, 0))
        .at(1780, neutral);

    // The round frames.
    move("开场", 1781, M::intro())
        .at(1794, veil.cleanup())
        .at(1801, add)
        .at(1858, neutral);
    // The summon's mark of a near knock-out, which the root leaves unset until a summon
    // first sets it: an optional read, unset counts as false.
    const Test nearKnockOut = [this] {
        // The root is resolved anew each time the test runs, and the && keeps a null root from
        // being dereferenced: with no root the answer is false.
        auto root = home.resolve();
        return root && rt::getIfSet(*root, "isDie").toBool();
    };
    // After a near knock-out, voice 151 is used and the mark is cleared, so that the next victory
    // falls back to 15 unless a new summon sets it. The move ends in a stop, not in neutral, so
    // the fighter stays in its winning pose.
    move("胜利", 1859, A::held(L::win()))
        .at({1863, 1865, 1867}, veil.cleanup())
        .at(1868, either(nearKnockOut, seq(voices(151), isDie.set(false)), voices(15)))
        .at(1904, add)
        .at(1914, machine.stop());
    // Has no row but the stop, so the losing pose is held from the first frame and never gives way
    // to neutral here.
    move("失败", 1915, A::held(L::lose()))
        .at(1954, machine.stop());
    // The engine's guard, hurt and knock-down labels, each as long as the engine plays it
    // (the guard 4 frames, the stagger 7, the fall's landing 3).
    move("防御", 1961, A::held(L::guard())).held();
    // Shows the same pose as 防御, so going from the guard into its recovery changes nothing on
    // screen.
    move("防御恢复", 1965, A::held(L::guard())).held();
    move("被打", 1967, A::held(L::hurt())).held();
    move("击飞", 1975, A::held(L::hurt())).held();
    move("击飞_落", 1977, A::held(L::hurt())).held();
    // The pose changes from hurt to lying here, at the bounce; the flight and the landing before
    // it share the hurt pose. None of these labels has rows of its own, so no step here returns
    // the fighter to neutral.
    move("击飞_弹", 1980, A::held(L::lying())).held();
    move("击飞_倒", 1982, A::held(L::lying())).held();
}

}  // namespace intangibleFighter
