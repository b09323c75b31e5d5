/*
 * Lays the giant's moves onto one long timeline and settles how the form ends. The constructor
 * turns each row into steps that run when the playhead reaches their frame. Blows come from boxes
 * in the pose sketches and from effect clips launched beside the fighter; a box named `k1atm`
 * answers to the id `k1` in the root's attack table. Frame 1 starts four watches, one of which
 * drains energy and can force the exit move, so a move that ends the form has to stop them before
 * it resets the camera and switches form.
 */
#include "GiantClip.h"

#include "EffectClip.h"
#include "FighterRoot.h"
#include "GiantFormLook.h"
#include "SpikeClip.h"

namespace giantFormFighter {

using kit::Mark;
using kit::MoveSketch;
using kit::Slot;
using L = GiantFormLook;

namespace {

// Shared by every launch in this clip: with gravity off, the cracks, spikes and rubble are not
// pulled down.
const kit::Launch still{.gravity = false};

Mark stone(Mark::Kind kind, int from, int to, double x, double y, double size) {
    return {.kind = kind, .from = from, .to = to, .x = x, .y = y, .size = size, .color = L::stoneColor};
}

// The three endings leave the same rubble under different symbol names: `sumc` for the stamina
// exit, `wimc` for 必杀 and `simc` for 超必杀.
kit::Child remains(const char* name) {
    return kit::child<kit::EffectClip>(
        name, kit::Effect{.frames = 40, .marks = {stone(Mark::Kind::Rock, 2, 36, 0, -120, 240), stone(Mark::Kind::Smoke, 6, 38, 0, -90, 260)}});
}

// The box lies low, from y -40 to 0 and from x -20 to 180, and is live on frames 2 to 5. Both
// marks are over by frame 30, so the removal on 33 cuts no picture short.
const kit::Child stomp = kit::child<kit::EffectClip>(
    "半身走地面", kit::Effect{.frames = 35, .boxes = {{"踩踏atm", 2, 5, {-20, -40, 200, 40}}}, .removals = {33},
                         .marks = {stone(Mark::Kind::Crack, 2, 30, 90, 0, 200), stone(Mark::Kind::Smoke, 2, 24, 90, -20, 140)}});
// The shards sit on the middle of the box: 40 + 260 / 2 = 170 across and -90 + 90 / 2 = -45 in
// height, with the size equal to the width of 260. If the box moves, the mark has to move with it
// to keep showing where the blow lands.
const kit::Child groundAttack = kit::child<kit::EffectClip>(
    "地面攻击mc", kit::Effect{.frames = 36, .boxes = {{"zh2atm", 4, 7, {40, -90, 260, 90}}}, .crossMap = true,
                           .marks = {stone(Mark::Kind::Shards, 3, 30, 170, -45, 260)}});
// Crack and ring are centred on x 100, the middle of a box running from -60 to 260, so part of the
// shock reaches behind the launch point.
const kit::Child floorShock = kit::child<kit::EffectClip>(
    "floormc", kit::Effect{.frames = 30, .boxes = {{"bsatm", 2, 5, {-60, -60, 320, 60}}}, .crossMap = true,
                        .marks = {stone(Mark::Kind::Crack, 2, 28, 100, 0, 320), {.kind = Mark::Kind::Ring, .from = 2, .to = 14,
                                                                                .x = 100, .y = -10, .size = 200,
                                                                                .color = L::jadeColor}}});
const kit::Child spikes = kit::child<SpikeClip>("尖刺攻击mc", std::vector<std::string>{"zh1", "zh12"});
const kit::Child arm = kit::child<kit::EffectClip>(
    "巨人断手mc", kit::Effect{.frames = 40, .marks = {stone(Mark::Kind::Rock, 2, 38, 60, -60, 160)}});
const kit::Child sumc = remains("巨人sumc");
const kit::Child wimc = remains("巨人wimc");
const kit::Child simc = remains("巨人simc");

kit::Strike hand(const char* id, int from, int to, double w = 150, double h = 140) { return MoveSketch::hand(id, from, to, w, h); }

}  // namespace

GiantClip::GiantClip() : GiantFormClip(MOVES + STANDARD_POSES, L::giant().figure) {
    const MoveSketch M{L::giant(), L::jadeColor};
    // A function rather than one stored step, so each row that calls it gets a step of its own. It
    // is called only while the constructor builds the rows.
    const auto flash = [this] { return effect.shine(); };
    rangeBoxes({{"kanmian", {0, -300, 200, 300}}, {"kjmian", {0, -300, 320, 300}}, {"zh1mian", {0, -300, 420, 300}},
                {"bsmian", {0, -300, 360, 300}}});

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, kit::fight::shineLimit(1), machine.setSteelBody(true, true), effect.endGlow(), attackerType.start(), steelUnfreeze.start(),
            lens.start(), stamina.start());
    // Two stomps fall in each pass, on 26 and 38, so walking into someone hurts through the `踩踏`
    // row. The loop on 42 returns to 20; without it the playhead would run on into 落地 at 43.
    move("走", 20, M.walk())
        .at({26, 38}, effect.shake(2, 2), machine.addAttacker(stomp, still))
        .at(42, machine.loop("走"));
    move("落地", 43, M.crouch())
        .at(59, machine.idle());
    move("瞬步", 60, M.dash())
        .at(84, machine.addAttacker(stomp, still))
        .at(89, machine.idle());
    // Timeline frames and strike frames count differently. The move starts on 90 and its 22 frames
    // end on 111, where it goes back to neutral, while the strike's 8 to 11 count from the move's
    // own start.
    move("砍1", 90, M.blow(22, {hand("k1atm", 8, 11)}))
        .at(97, machine.movePercent(0.8, 0))
        .at(100, machine.dampingPercent(0.09, 0))
        .at(103, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::skill1), machine.opens(Slot::zhao3), machine.opens(Slot::bisha))
        .at(104, machine.dampingPercent(100, 0))
        .at(111, machine.idle());
    move("砍2", 112, M.blow(20, {hand("k2atm", 3, 6)}))
        .at(113, machine.movePercent(0.7, 0))
        .at(117, machine.dampingPercent(0.02, 0))
        .at(120, machine.dampingPercent(1000, 0))
        .at(126, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::bishaUP), machine.opens(Slot::zhao1))
        .at(131, machine.idle());
    move("砍3", 132, M.thrust(22, {hand("k3atm", 5, 8)}))
        .at(136, machine.movePercent(1, 0))
        .at(139, machine.dampingPercent(0.1, 0))
        .at(143, machine.dampingPercent(0.05, 0))
        .at(147, machine.endAct())
        .at(153, machine.idle());
    // Strikes twice: the hand with `kj1`, then the ground clip launched on 161, whose box uses the
    // `zh2` row. The skill key goes on to 砍技12 only from 168, after both have started.
    move("砍技1", 154, M.gather(29, {hand("kj1atm", 6, 9)}))
        .at(156, machine.addQi(10))
        .at(161, effect.shake(3, 1), machine.addAttacker(groundAttack, still))
        .at(168, machine.opens(Slot::skill1, "砍技12"), machine.opens(Slot::zhao2), machine.opens(Slot::bishaUP))
        .at(175, machine.endAct())
        .at(182, machine.idle());
    // The turn towards the target comes on the first frame, before the push on 188, because the
    // push follows the way the fighter faces.
    move("砍技12", 183, M.thrust(25, {hand("kj12atm", 6, 9, 180)}))
        .at(183, fighter.setDirectToTarget())
        .at(188, machine.movePercent(1.65, 0))
        .at(190, flash())
        .at(191, machine.dampingPercent(0.15, 0))
        .at(207, machine.idle());
    // Joins the other chains from 230 on: attack continues with 砍3 and the skill key with 砍技12,
    // without their opening moves.
    move("招1", 208, M.thrust(28, {hand("rgjatm", 11, 14, 180)}))
        .at(219, machine.movePercent(1.55, 0))
        .at(220, effect.shake(2, 1), flash())
        .at(223, machine.dampingPercent(0.3, 0))
        .at(230, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao2), machine.opens(Slot::skill1, "砍技12"))
        .at(235, machine.idle());
    // The stomp and the spikes leave on the same frame, so up to three sources can hit here: the
    // hand (`kj2`), the stomp (`踩踏`) and the spikes (`zh1` and `zh12`).
    move("砍技2", 236, M.gather(34, {hand("kj2atm", 7, 10)}))
        .at(238, machine.addQi(5))
        .at(243, machine.addAttacker(stomp, still), machine.addAttacker(spikes, still))
        .at(255, machine.endAct())
        .at(262, machine.idle());
    // The stamina exit: the form ends and the human form stands up again.
    move("招2", 278, M.crouch())
        .at(278, effect.endBisha(), stamina.stop(), machine.addAttacker(sumc, still))
        .at(279, leaving())
        .at(280, kit::fight::zoomBounds(1, 2.5))
        .at(281, kit::pathSwitch(home, -1, "成人"));
    // Pressing the same key again from 286 on trades this blow for 蓄力招3. That gives up `zh3` with
    // power 240 for `zh32` with power 500, at the price of a box that opens on the move's frame 19
    // instead of 9.
    move("招3", 282, M.blow(28, {hand("zh3atm", 9, 12, 200)}))
        .at(283, machine.addQi(5))
        .at(286, machine.opens(Slot::zhao3, "蓄力招3"))
        .at(289, machine.endAct(), machine.movePercent(0.8, 0))
        .at(290, machine.movePercent(0.65, 0))
        .at(291, machine.dampingPercent(0.25, 0))
        .at(292, effect.shake(2, 1), flash(), machine.addAttacker(floorShock, still))
        .at(306, machine.endAct())
        .at(309, machine.idle());
    move("蓄力招3", 310, M.gather(37, {hand("zh32atm", 19, 22, 220)}))
        .at(312, machine.addQi(10))
        .at(329, machine.movePercent(0.65, 0))
        .at(330, effect.shake(3, 1), flash(), machine.dampingPercent(0.8, 0), machine.addAttacker(floorShock, still))
        .at(346, machine.idle());
    // The drain stops on 348, since running out of energy during the super would otherwise throw
    // the fighter into 招2. The ending then keeps a fixed order: watches off on 418, camera bounds
    // on 419, rubble on 420 and the form switch last, on 421.
    move("必杀", 347, M.gather(75, {hand("xbsatm", 17, 20, 240, 200)}))
        .at(348, stamina.stop())
        .at(350, effect.bisha(false, "洛岑2"))
        .at(362, effect.endBisha())
        .at(364, effect.shake(5, 3), flash())
        .at(417, effect.endBisha())
        .at(418, leaving())
        .at(419, kit::fight::zoomBounds(1, 2.5))
        .at(420, machine.addAttacker(wimc, still))
        .at(421, kit::pathSwitch(home, -1, "成人"));
    // The final charge's blow reaches the opponent that cbs4 threw down, as far as it flies.
    move("超必杀", 422, M.blow(103, {hand("cbs2atm", 26, 29), hand("cbs3atm", 41, 44), hand("cbs4atm", 48, 51),
                                     {.id = "cbsatm", .from = 68, .to = 71, .w = 340, .h = 200,
                                      .joint = kit::Figure::Joint::Hip, .dx = 150}}))
        .at(422, stamina.stop())
        .at(424, effect.bisha(true, "洛岑2"))
        .at(446, effect.endBisha())
        .at(447, machine.movePercent(0.65, 0))
        .at(448, setHit(3, 50), effect.shake(2, 1), machine.dampingPercent(0.25, 0), machine.addAttacker(floorShock, still))
        .at(462, machine.movePercent(1, 0))
        .at(463, setHit(3, 50), effect.shake(2, 1))
        .at(465, machine.dampingPercent(0.1, 0))
        .at(469, machine.dampingPercent(0.05, 0))
        .at(470, machine.movePercent(1.15, 0))
        .at(475, setHit(3, 50))
        .at(476, machine.dampingPercent(0.02, 0))
        .at(479, machine.dampingPercent(1000, 0))
        .at(490, machine.movePercent(1.7, 0))
        .at(495, setHit(3, 400))
        .at(496, machine.dampingPercent(0.1, 0))
        .at(497, effect.shake(3, 1), flash())
        .at(501, machine.dampingPercent(1000, 0))
        .at(507, kit::fight::slowDown(3, 500), machine.addAttacker(arm, still))
        .at(520, effect.endBisha())
        .at(521, leaving())
        .at(522, kit::fight::zoomBounds(1, 2.5))
        .at(523, machine.addAttacker(simc, still))
        .at(524, kit::pathSwitch(home, -1, "成人"));
    move("上必杀", 525, M.gather(71))
        .at(596, machine.idle());
    move("跳砍", 597, M.leap(19))
        .at(616, machine.idle());
    // The entrance ends the super screen the human form's transformation opened.
    move("开场", 617, M.intro())
        .at(628, armed.set(0), effect.endBisha(), flash(), effect.shake(5, 5))
        .during(629, 632, flash(), effect.shake(5, 5))
        .at(695, machine.idle());
    // Once the lens is stopped on 708 it no longer forces the zoom bounds to 2. The stop on 730
    // keeps the playhead from running on into 失败 at 731.
    move("胜利", 696, M.win())
        .at(708, lens.stop(), steelUnfreeze.stop())
        .at(730, machine.stop());
    move("失败", 731, M.lose())
        .at(752, machine.stop());
    // The poses fill frames 753 to 797, which is why the constructor asks for MOVES +
    // STANDARD_POSES frames. A longer script needs a larger MOVES, or the two would overlap.
    standardPoses(MOVES + 1, M);
}

// Has to run before the zoom bounds are reset: the lens writes 2 and 2 on every stage frame and
// would overwrite the new bounds. The drain is left out because the three moves that use this step
// stop it themselves, on 278, 348 and 422.
kit::Step GiantClip::leaving() { return kit::seq(lens.stop(), steelUnfreeze.stop(), attackerType.stop(), kit::fight::shineLimit(3)); }

// Called by `stamina` on every stage frame. The root gives the form 500 energy, so at 0.5 a call
// the drain alone would use it up in 1000 frames, and energy spent elsewhere shortens that.
void GiantClip::drain() {
    auto own = ownFighter();
    // Taken off its root by a form switch, the clip's listener does nothing.
    if (!own) return;
    // Energy is checked before it is spent, so a remainder below 0.5 leads to the exit instead of
    // a further payment. Both calls return steps, and the trailing parentheses run them at once.
    // 招2 stops this watch on its first frame, or it could be restarted again and again.
    if (kit::sprites::hasEnergy(own, DRAIN)) fighter.ownUseEnergy(DRAIN)();
    else machine.gotoAndPlay("招2")();
}

}  // namespace giantFormFighter
