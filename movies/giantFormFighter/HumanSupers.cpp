/*
 * Fills in the human form's large moves as a table of frames on one timeline, with the sketches
 * that draw them and the child clips they launch. A move starts at its label and runs through its
 * rows until one calls idle() or stop(), jumps to another label or switches the root's path. 超必杀
 * sets the shared flag `armed`, the arm checks in 招3 and 摔2 carry it into those moves, and 万解2
 * clears it before choosing between the giant and the cinematic. The cinematic also relies on the
 * children placed at the top of supers().
 */
#include "CutScene.h"
#include "DiveClip.h"
#include "BlowArt.h"
#include "EffectClip.h"
#include "FighterRoot.h"
#include "FightScreenCalls.h"
#include "GiantFormLook.h"
#include "HumanClip.h"
#include "JadeWallClip.h"
#include "PrimalScene.h"
#include "ScreenCalls.h"
#include "ScreenTitle.h"
#include "rt/SoundMixer.h"
#include "rt/Sprite.h"

namespace giantFormFighter {

using kit::Mark;
using kit::MoveSketch;
using kit::Slot;
using kit::when;
using L = GiantFormLook;

namespace {

// Differs from the launch defaults in gravity alone, so that the wall, the punch bursts and the
// ground blow don't fall.
const kit::Launch still{.gravity = false};

// Has marks but no boxes: the hits of 必杀 come from its fist ranges, and this clip only draws the
// burst.
const kit::Child impact = kit::child<kit::EffectClip>(
    "f", kit::Effect{.frames = 14, .marks = {{.kind = Mark::Kind::Blast, .from = 2, .to = 10, .x = 70, .y = -70, .size = 70,
                                             .color = L::jadeColor}}});
// Launched at 597 and pushing from its own frame 4, so the wall is at work about when the fighter
// leaps back at 600.
const kit::Child jadeWall = kit::child<JadeWallClip>("emmc1");
const kit::Child dive = kit::child<DiveClip>("bzmc");
const kit::Launch ahead{.x = kit::offset(60), .y = kit::offset(0), .gravity = false};
// The box reaches from 40 behind the origin to 320 in front (-40 + 360). It is open on frames 4 to
// 7 only, though the marks stay until 34 and 38.
const kit::Child primalGround = kit::child<kit::EffectClip>(
    "地面攻击mc", kit::Effect{.frames = 40, .boxes = {{"cbsatm", 4, 7, {-40, -160, 360, 160}}}, .crossMap = true,
                           .marks = {{.kind = Mark::Kind::Shards, .from = 3, .to = 34, .x = 140, .y = -80, .size = 320,
                                      .color = L::magmaColor},
                                     {.kind = Mark::Kind::Crack, .from = 3, .to = 38, .x = 140, .y = 0, .size = 380,
                                      .color = L::magmaColor}}});

// `from` and `to` count from the start of the move that uses the box, not along the clip's
// timeline.
kit::Strike fist(const char* id, int from, int to, double w = 90, double h = 80) { return MoveSketch::hand(id, from, to, w, h); }

}  // namespace

// Rows take timeline frames but sketches take a length: blow(33) from 590 covers 590 to 622, and
// 招23 begins at 623. When a length changes, its rows, its labels and the later starts have to move
// with it.
void HumanClip::supers() {
    const MoveSketch& M = sketch();
    place(1455, 1528, "move_mc", [] { return rt::make<rt::Sprite>(); }).at(90, -20);
    place(1451, 1451, "cbsvideo2", [] { return rt::make<PrimalScene>(); });
    // The primal scene's catch of the opponent it carries onto move_mc: once, as the carry begins.
    hitBox("cbs0atm", 1455, 1458, {0, -160, 160, 160});

    // Frames | Script (one line a row of the table)
    move("招22", 590, kit::airborne(M.blow(33, {fist("zh2atm", 7, 10)}), L::human().air)).enters("招22loop", 605)
        .at(590, fighter.speed(8))
        .at(595, [this] {
            // With no own fighter the state is left alone and the move plays on.
            if (auto own = ownFighter()) own->set("actionState", 12);
        })
        .at(597, effect.shake(1, 2), effect.shine(), machine.addAttacker(jadeWall, still))
        .at(600, machine.movePercent(-2.7, -5))
        .at(602, machine.stopMove(), machine.movePercent(-1.6, -0.8))
        .at(604, machine.setTouchFloor("滑落地", false), machine.opens(Slot::skillAIR), machine.opens(Slot::attackAIR), machine.stopMove(),
            machine.movePercent(-1.7, 0.8))
        .at(612, machine.loop("招22loop"))
        .at(616, machine.movePercent(0, -2.2), machine.opens(Slot::dash))
        .at(618, machine.stopMove())
        .at({620, 621, 622}, machine.gotoAndPlay("招23"));
    // Frames 634 to 648 add 1 qi apiece, 15 a pass. The slot opened at 648 leads back to zhaoloop
    // at 634 for another 15; otherwise the playhead runs on to idle at 658. At 649 the steel body
    // goes off and then on, so it is on after that row.
    move("招23", 623, M.gather(36, {fist("zh3atm", 26, 29, 120, 110)})).enters("zhaoloop", 634)
        .at(634, effect.shake(2, 2), machine.addQi(1))
        .during(635, 647, machine.addQi(1))
        .at(648, machine.opens(Slot::zhao3, "zhaoloop"), machine.addQi(1))
        .at(649, effect.shine(), machine.setSteelBody(false), machine.setSteelBody(true), effect.endGlow())
        .at(653, machine.opens(Slot::skill1), machine.opens(Slot::attack, "冲拳"))
        .at(658, machine.idle());
    // The arm check lets a counter armed earlier by 超必杀 answer a hit taken during this move. The
    // 10 qi come at 662, before the lunge at 668, so they don't depend on the punch landing.
    move("招3", 659, M.thrust(23, {fist("zh22atm", 9, 12, 120, 100)}))
        .at(661, armCheck())
        .at(662, machine.addQi(10))
        .at(668, machine.movePercent(0.9, 0))
        .at(673, machine.dampingPercent(0.1, 0))
        .at(677, machine.idle());
    // The lunge of 691 is stopped at 693, so the second fist, open from 18 to 21, strikes from a
    // standstill. The 20 qi are given at 683, before either box opens.
    move("摔2", 682, M.thrust(37, {fist("sh2atm", 10, 13), fist("sh22atm", 18, 21, 120, 100)}))
        .at(682, armCheck())
        .at(683, machine.addQi(20))
        .at(691, machine.movePercent(1.1, 0), machine.dampingPercent(0.05, 0))
        .at(693, machine.stopMove())
        .at(713, machine.idle());
    // The rapid punches: each blow shortens the shared hit-stop of hit type 3 to 50 ms until 790.
    // One box a blow: bs on the first lunge, bs2 on each of the four after it, bs3 on the charge.
    repeats("bs2atm", 4);
    // A blow is a lunge of 2, a burst one frame later, damping, a shake and a stop. The keys are
    // read just before the second and fourth blows (748 to 751, 768 to 771), with the turn listed
    // ahead of the lunge so that it sets the lunge's direction; the third and fifth keep the
    // facing they find. The hit-stop goes back to 400 at 790, before the charge at 791, so the
    // last blow lands with the long stop.
    move("必杀", 719, M.blow(105, {fist("bsatm", 21, 24, 110, 100), fist("bs2atm", 33, 36, 110, 100),
                                   fist("bs2atm", 41, 44, 110, 100), fist("bs2atm", 53, 56, 110, 100),
                                   fist("bs2atm", 61, 64, 110, 100), fist("bs3atm", 72, 75, 130, 110)}))
        .at(719, fighter.speed(8))
        .at(721, effect.bisha(false, "洛岑1"))
        .at(740, setHit(3, 50), machine.movePercent(2, 0), effect.endBisha(), machine.addAttacker(impact, still))
        .at(742, machine.dampingPercent(0.25, 0), effect.shake(1, 1))
        .at(746, machine.stopMove())
        .at({748, 749, 750}, turnByKeys())
        .at(751, turnByKeys(), machine.endAct(), machine.movePercent(2, 0))
        .at(752, setHit(3, 50), machine.addAttacker(impact, still))
        .at(753, machine.dampingPercent(0.25, 0))
        .at(754, effect.shake(1, 1))
        .at(756, machine.stopMove())
        .at(759, machine.movePercent(2, 0))
        .at(760, setHit(3, 50), machine.addAttacker(impact, still))
        .at(761, machine.dampingPercent(0.25, 0))
        .at(762, effect.shake(1, 1))
        .at(764, machine.stopMove())
        .at({768, 769, 770}, turnByKeys())
        .at(771, turnByKeys(), machine.movePercent(2, 0))
        .at(772, setHit(3, 50), machine.addAttacker(impact, still))
        .at(773, machine.dampingPercent(0.25, 0))
        .at(774, effect.shake(1, 1))
        .at(776, machine.stopMove())
        .at(779, machine.movePercent(2, 0))
        .at(780, setHit(3, 50), machine.addAttacker(impact, still))
        .at(781, machine.dampingPercent(0.25, 0))
        .at(782, effect.shake(1, 1))
        .at(784, machine.stopMove())
        .at(790, setHit(3, 400))
        .at(791, machine.movePercent(2.5, 0))
        .at(794, machine.dampingPercent(0.35, 0), wallBounce("bs3"), effect.shake(5, 5))
        .at(798, machine.stopMove())
        .at(823, machine.idle());
    // Gravity is off from 847 to 860 so that the set speeds alone shape the flight; without the
    // row at 860 the fighter would not fall again. Turning to the target comes before the forward
    // speed of 1.8, which would otherwise follow the old facing. At 855 the fighter recoils up and
    // back as the dive leaves 60 ahead of it.
    move("上必杀", 825, M.leap(60, {fist("xbsatm", 22, 25, 110, 110)}))
        .at(825, effect.bisha(false, "洛岑1"))
        .at(846, effect.endBisha())
        .at(847, machine.isApplyG(false), fighter.setDirectToTarget(), machine.movePercent(1.8, -1.4), machine.dampingPercent(0.05, 0.07),
            effect.dash())
        .at(851, machine.dampingPercent(0.105, 0.02))
        .at(855, machine.movePercent(-1, -1.2), machine.dampingPercent(0.03, 0.05), machine.addAttacker(dive, ahead))
        .at(858, machine.dampingPercent(0.06, 0.08))
        .at(860, machine.isApplyG(true))
        .at(878, machine.idle());
    // The airborne counterpart of 上必杀: the same recoil and dive, but no turn to the target and no
    // lunge first. Gravity is off from 902 to 915.
    move("空中必杀2", 885, kit::airborne(M.blow(66, {fist("xbsatm", 17, 20, 110, 110)}), L::human().air))
        .at(885, effect.bisha(false, "洛岑1"))
        .at(902, machine.isApplyG(false), effect.endBisha())
        .at(905, machine.movePercent(-1, -1.2), machine.dampingPercent(0.03, 0.05), machine.addAttacker(dive, ahead))
        .at(908, machine.dampingPercent(0.06, 0.08))
        .at(915, machine.isApplyG(true))
        .at(933, machine.idle());
    // The ultimate arms the counter-transformation: from now the arm checks set "万解2".
    move("超必杀", 951, M.gather(38))
        .at(951, effect.bisha(true, "洛岑1"))
        .at(979, armed.set(1), machine.setHurtAction("万解2"), effect.endBisha())
        .at(988, machine.idle());
    // The idle() on the last frame matters: without it the playhead would run on into 落地 at 1061.
    move("成人", 989, M.getUp())
        .at(1060, machine.idle());
    move("落地", 1061, M.crouch())
        .at(1076, machine.movePercent(0.3, 0))
        .at(1077, machine.stopMove())
        .at(1080, machine.idle());
    move("开场", 1081, M.intro())
        .at(1163, machine.idle());
    // The win and lose poses end in stop() instead of idle(), so the clip holds its last frame.
    move("胜利", 1164, M.win())
        .at(1198, machine.stop());
    move("失败", 1199, M.lose())
        .at(1220, machine.stop());
    // The transformation into the giant; at 10 % HP or less the primal cinematic instead.
    move("万解2", 1221, M.gather(101)).enters("万解", 1222)
        .at(1222, armed.set(0), when(fighter.ownHpAtMost(PRIMAL_AT), machine.gotoAndPlay("岩心巨人变身")))
        .at(1223, machine.stopMove())
        .at(1224, effect.bisha(true, "洛岑1"))
        .at(1318, [] { rt::SoundMixer::stopAll(); })
        .at(1320, screen.onHud("ST", kit::make<ScreenTitle>, HUD_TOP))
        .at(1321, kit::pathSwitch(home, 1, "开场"));
    // cbsvideo2 is on the timeline at 1451 alone, so presentCutScene has to run on that very
    // frame. The index 10 it passes must agree with the layers PrimalScene places. From 1455 the
    // opponent is tied to move_mc, which is placed from that frame on; it is shown at 1459 and
    // again at 1480, ahead of the ground blow at 1482.
    move("岩心巨人变身", 1322, M.gather(207))
        .at(1323, view.targetHidden())
        .at(1324, effect.bisha(true, "洛岑2"))
        .at(1451, effect.endBisha(), kit::presentCutScene(*this, "cbsvideo2", fighter.targetClip,
                                                          {.index = 10, .scale = 1, .mirror = true, .rotation = -5, .copyRequired = false}))
        .at(1455, machine.moveTarget({.followmc = "move_mc", .speed = 0}))
        .at({1459, 1480}, view.targetShown())
        .at(1482, machine.addAttacker(primalGround, still))
        .at(1528, machine.idle());
}

}  // namespace giantFormFighter
