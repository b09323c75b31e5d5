/*
 * Lays the fighter's whole timeline out in one constructor: each move call ties a label and its
 * first frame to art from PlainMoves, and the chained at calls hang script operations on frames.
 * Script frames are absolute while the art counts from zero at the label, so 砍1, starting on 233,
 * has its blow of offsets 3 to 6 on frames 236 to 239. Slots opened late in a move under another
 * label link moves into chains. Shifting a move's start means shifting its script too, along with
 * the loose at and hitBox calls that fall inside it.
 */
#include "PlainClip.h"

#include "PlainLook.h"
#include "PlainMoves.h"

namespace plainFighter {

using kit::Slot;
using kit::unless;
using M = PlainMoves;

PlainClip::PlainClip() : CharacterClip(1459, PlainLook::figure()) {
    // Each box is x, y, width and height with y equal to minus the height, so it stands on the
    // line y = 0 and begins at x = 0: kbsmian covers 320 across and 160 up.
    rangeBoxes({
        {"tkanmian", {0, -140, 120, 140}}, {"tzmian", {0, -160, 110, 160}},  {"kanmian", {0, -130, 110, 130}},
        {"kj1mian", {0, -130, 150, 130}},  {"kj2mian", {0, -130, 240, 130}}, {"zh1mian", {0, -130, 200, 130}},
        {"zh2mian", {0, -130, 130, 130}},  {"zh3mian", {0, -130, 120, 130}}, {"bsmian", {0, -140, 220, 140}},
        {"kbsmian", {0, -160, 320, 160}},  {"sbsmian", {0, -200, 160, 200}}, {"cbsmian", {0, -150, 260, 150}}});

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand());
    // Frame 25 jumps back to 14. Its pose equals the one on 14, so the stride closes without a
    // jerk.
    move("走", 14, M::walk())
        .at({16, 24}, effect.walk())
        .at(25, machine.loop("走"));
    // The run lasts from frame 27 to 34, the same stretch over which the art holds the dash pose
    // (offsets 1 to 8).
    move("瞬步", 26, M::dash())
        .at(27, machine.dash(5), effect.shadow(0, 0, 255), effect.dash())
        .at(34, machine.dashStop())
        .at(41, machine.idle());
    // Frames 42 to 45 carry no script, so nothing here ends the guard; its release has a label of
    // its own on 46.
    move("防御", 42, M::guard());
    move("防御恢复", 46, M::guardEnd());
    move("起跳", 49, M::jumpStart());
    move("跳", 52, M::jump());
    move("跳中", 55, M::jumpPeak());
    move("落", 58, M::fall());
    // The second label, 起身, enters this same move on 72, while the pose is still the crouch, and
    // shares the rise that ends in idle on 82.
    move("落地", 61, M::landing()).enters("起身", 72)
        .at(82, machine.idle());
    // The push runs from 90 to 97, around the blow on 92 to 95. The follow-up 跳砍2 can be called
    // only from 102, when the slots open, and the move is over on 108.
    move("跳砍", 83, M::airKick())
        .at(90, machine.movePercent(0.3, 0), machine.isApplyG(false))
        .at(91, machine.isApplyG(false))
        .at(97, machine.stopMove())
        .at(102, machine.opens(Slot::bishaAIR), machine.opens(Slot::attackAIR, "跳砍2"), machine.opens(Slot::skillAIR))
        .at(108, machine.idle());
    // The first blow, tk1atm, strikes on 115 to 118, and frame 124 asks whether it landed. If not,
    // the playhead leaves for 跳砍2MISS before the rush on 125 and before tk2atm (126 to 129), so
    // the second blow follows only a hit.
    move("跳砍2", 109, M::airRush())
        .at(113, machine.isApplyG(false), machine.movePercent(0, 0))
        .at(114, machine.isApplyG(false))
        .at(124, unless(fighter.justHit("tk1"), machine.gotoAndPlay("跳砍2MISS")))
        .at(125, machine.movePercent(2, 0), machine.isApplyG(false), effect.shadow(0, 0, 255))
        .at(126, machine.isApplyG(false))
        .at(131, machine.stopMove(), effect.endShadow())
        .at(133, machine.opens(Slot::attackAIR, "跳砍3"), machine.opens(Slot::skillAIR))
        .at(137, machine.endAct())
        .at(142, machine.idle());
    // Reached by the jump from frame 124 of 跳砍2. It opens no slot, so a missed first blow gives no
    // way on to 跳砍3.
    move("跳砍2MISS", 143, M::airMiss())
        .at(145, machine.isApplyG(false), machine.movePercent(0, 0))
        .at(146, machine.endAct())
        .at(148, machine.idle());
    // Y grows downwards, so movePercent(1, 1) on 163 drives forward and down. It starts with
    // tk3atm, and stopMove on 166 falls on that blow's last frame.
    move("跳砍3", 149, M::airStomp())
        .at(157, machine.movePercent(0.3, 0.1), machine.isApplyG(false))
        .at(158, machine.isApplyG(false))
        .at(163, machine.movePercent(1, 1), machine.isApplyG(false))
        .at(166, machine.stopMove())
        .at(167, machine.endAct())
        .at(176, machine.idle());
    // The negative y on 186 makes the knee rise, with tzatm striking on 187 to 190. The second
    // blow, tz1atm, comes on 196 to 199, just after the slow sink set on 195.
    move("跳招", 177, M::airKnee())
        .at(186, machine.isApplyG(false), machine.movePercent(0.5, -1), machine.dampingPercent(0.05, 0.1))
        .at(187, machine.addQi(5))
        .at(192, machine.stopMove(), effect.endShadow())
        .at(195, machine.movePercent(0, 0.1), machine.isApplyG(false))
        .at(227, machine.endAct(), machine.stopMove())
        .at(232, machine.idle());
    // Stepping in ends on 238, and the next attack opens on 242 as 砍2. Without a press by 248 the
    // fighter returns to idle and the chain is broken.
    move("砍1", 233, M::jab())
        .at(234, machine.movePercent(0.5, 0))
        .at(238, machine.stopMove())
        .at(242, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::zhao1))
        .at(248, machine.idle());
    // From here the chain branches: attack goes on to 砍3, skill1 to 砍技12 and zhao1 to 招12. The
    // move's idle is on 271, set in the shared at call further down.
    move("砍2", 249, M::cross())
        .at(255, machine.movePercent(1, 0))
        .at(259, machine.stopMove())
        .at(263, machine.opens(Slot::skill1, "砍技12"), machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao1, "招12"))
        .at(268, machine.endAct());
    move("击飞_起", 272, M::getUp());
    // Frame 271 is the last of 砍2 and 274 the last of 击飞_起, so one call closes both moves.
    at({271, 274}, machine.idle());
    // This hit opens the most ways on: both ground supers and the dash besides 砍4, 砍技22 and 招12.
    move("砍3", 275, M::kick())
        .at(277, machine.movePercent(1.5, 0))
        .at(283, machine.stopMove())
        .at(288, machine.opens(Slot::bishaSUPER), machine.opens(Slot::bisha), machine.opens(Slot::skill2, "砍技22"),
            machine.opens(Slot::zhao1, "招12"), machine.opens(Slot::attack, "砍4"), machine.opens(Slot::dash))
        .at(298, machine.endAct())
        .at(303, machine.idle());
    // The last link of the attack chain: on 319 it opens no attack slot, but the up super, 招3, 招12
    // and the jump, which can follow the opponent upwards.
    move("砍4", 304, M::uppercut())
        .at(308, machine.movePercent(0.5, 0))
        .at(313, machine.stopMove())
        .at(318, machine.endAct())
        .at(319, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::zhao1, "招12"), machine.opens(Slot::jump))
        .at(327, machine.idle());
    move("砍技1", 328, M::palmStrike())
        .at(338, machine.addQi(5))
        .at(345)  // unHoldAttack "砍技12": the action machine has no such operation, so no effect
        .at(354, effect.shine())
        .at(357)  // unHoldAttack: no effect
        .at(368, machine.movePercent(0.1, 0), effect.shadow(255, 0, 0), effect.startShake(0, 1))
        .at(369, machine.addQi(10))
        .at(405, machine.movePercent(0.3, 0), effect.endShadow(), effect.endShake())
        .at(409, machine.endAct())
        .at(411, machine.stopMove())
        .at(427, machine.idle());
    // Three blows strike on 452, 464 and 476; the nudges on 451 and 475 come one frame before the
    // first and the last.
    move("砍技12", 428, M::palmFlurry())
        .at(451, machine.movePercent(0.1, 0))
        .at(452, machine.addQi(5))
        .at(475, machine.movePercent(0.3, 0))
        .at(479, machine.stopMove())
        .at(480, machine.opens(Slot::bisha), machine.opens(Slot::skill2, "砍技22"), machine.opens(Slot::zhao1, "招12"))
        .at(491, machine.idle());
    // The move has no hit box. It places the fighter relative to the target on 527, slides on from
    // 528, and its use lies in the slots opened on 540.
    move("砍技2", 492, M::feint())
        .at(515, machine.addQi(10))
        .at(520, effect.dash(), effect.shine())
        .at(527, fighter.moveToTarget(-150, 0, false))
        .at(528, machine.movePercent(2, 0), effect.shadow(0, 0, 255))
        .at(532, machine.movePercent(0.3, 0), effect.endShadow())
        .at(540, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::jump), machine.stopMove())
        .at(555, machine.idle());
    // The negative step carries the fighter back from 561 to 566, before the wind of kj2atm
    // strikes on 573.
    move("砍技22", 556, M::backSpin())
        .at(561, machine.movePercent(-1.5, 0), effect.shadow(0, 0, 255))
        .at(562, machine.addQi(5))
        .at(566, machine.stopMove(), effect.endShadow())
        .at(574, effect.shine(), effect.shake(3, 0))
        .at(588, machine.endAct())
        .at(596, machine.idle());
    // The advance doubles from 0.5 to 1 on 629, the very frame on which zh1atm begins, and stops
    // on 633 just after its last frame.
    move("招1", 597, M::surge())
        .at(608, machine.addQi(10))
        .at(619, machine.movePercent(0.5, 0), effect.shadow(255, 0, 0), effect.slowDown(0.5))
        .at(629, machine.movePercent(1, 0), effect.shake(0, 3))
        .at(633, machine.stopMove(), effect.endShadow())
        .at(634, machine.endAct())
        .at(651, machine.idle());
    // The rise on 667 begins together with zh12atm. The shine colour 26367 is 0x0066FF, the blue
    // of the burst that the art draws on the same frame, 669.
    move("招12", 652, M::risingPalm())
        .at(663, machine.addQi(5), effect.slowDown(0.3))
        .at(667, machine.movePercent(0.6, -0.8), machine.dampingPercent(0.015, 0.02), effect.shadow(0, 0, 255))
        .at(669, effect.shine(26367))
        .at(676, machine.isApplyG(false), effect.endShadow())
        .at(686, machine.idle());
    move("招2", 687, M::heavyPalm())
        .at(696, machine.addQi(10))
        .at(709, machine.idle());
    move("招3", 710, M::snapKick())
        .at(716, machine.addQi(10))
        .at(731, machine.idle());
    // The super effect spans 741 to 771, and bs1atm strikes from 773, after endBisha. The
    // uppercut's box follows on 782 to 785 as a hitBox call below.
    move("必杀", 732, M::super())
        .at(738, machine.isApplyG(false))
        .at(741, effect.bisha(false, "佩沃23"))
        .at(771, effect.endBisha())
        .at(773, machine.movePercent(0.5, 0), machine.isApplyG(false), effect.shine(), effect.shadow(255, 0, 0), effect.slowDown(1),
            effect.startShake(0, 3))
        .at(778, effect.endShake())
        .at(779, machine.endAct())
        .at(785, machine.stopMove(), effect.endShadow())
        .at(786, machine.movePercent(0, 0), machine.isApplyG(false))
        .at(797, machine.idle());
    // The lunge on 852 starts with kbsatm and is stopped on 856, one frame after the box ends.
    move("空中必杀", 798, M::airSuper())
        .at(817, effect.bisha(false, "佩沃21"))
        .at(849, effect.endBisha())
        .at(852, machine.movePercent(3, 0), effect.shadow(255, 0, 0))
        .at(853, effect.shine(), effect.slowDown(1), effect.shake(0, 3))
        .at(856, machine.stopMove(), effect.shine(16711680), effect.endShadow())
        .at(861, machine.endAct(), effect.slowDown(0.5))
        .at(880, machine.idle());
    // On 953 the fighter is put 90 above the target, with gravity off; the blow comes on 961 to
    // 963.
    move("上必杀", 881, M::upSuper())
        .at(917, effect.bisha(false, "佩沃22"))
        .at(951, effect.endBisha())
        .at(953, fighter.moveToTarget(0, -90, false), machine.isApplyG(false))
        .at(956, effect.slowDown(0.5))
        .at(962, effect.shine(), effect.shake(0, 5))
        .at(966, machine.endAct())
        .at(983, machine.idle());
    // The seven flashes are repeated in PlainMoves::ultimate as offsets from 984, such as 1103 -
    // 984 = 119. Change both lists together or the bursts drift from the flashes.
    move("超必杀", 984, M::ultimate())
        .at(1038, effect.bisha(true, "佩沃23"))
        .at(1095, effect.endBisha())
        .at(1097, effect.shine(), effect.shadow(0, 0, 255), effect.slowDown(1), effect.startShake(0, 2))
        .at({1103, 1110, 1116, 1122, 1129, 1138, 1149}, effect.shine())
        .at(1164, effect.shine(16711680), effect.endShadow(), effect.endShake())
        .at(1174, machine.endAct());
    // This label and the four knock labels after it have no script, so no frame here leads from
    // one to the next or back to idle.
    move("被打", 1187, M::beHit());
    move("击飞", 1200, M::knockFlight());
    move("击飞_落", 1210, M::knockFall());
    move("击飞_弹", 1225, M::knockBounce());
    move("击飞_倒", 1235, M::knockLie());
    move("开场", 1245, M::intro());
    // Frame 1186 ends 超必杀 and 1294 ends 开场.
    at({1186, 1294}, machine.idle());
    // The catch, sh2atm, strikes on 1297 to 1299, before the backward step of 1303 to 1312.
    move("摔2", 1295, M::backThrow())
        .at(1303, machine.movePercent(-0.8, 0), effect.shadow(0, 0, 255))
        .at(1312, machine.stopMove());
    move("摔1", 1320, M::throwOver());
    // These are the last frames of 摔2 and 摔1, each just before the next label.
    at({1319, 1390}, machine.idle());
    move("胜利", 1391, M::win());
    move("失败", 1432, M::lose());
    // Win and lose stop on their last frames instead of going idle, so the end pose stays; 1459 is
    // also the end of the clip.
    at({1431, 1459}, machine.stop());
    // Blows that strike where the move has left the opponent: the super's uppercut and the
    // ultimate's last palm after their earlier hits have pushed it on, the spin kick's wind
    // after the back-step, and the back throw on the caught opponent the step leaves behind.
    hitBox("bsatm", 782, 785, {0, -150, 130, 150});
    // The box surrounds the palm key on 1163, offset 179 of the ultimate.
    hitBox("cbsatm", 1162, 1164, {0, -150, 180, 150});
    hitBox("kj2atm", 573, 575, {0, -130, 220, 130});
    hitBox("sh22atm", 1307, 1310, {20, -150, 140, 150});
}

}  // namespace plainFighter
