/*
 * Lays the whole fighter out on a single timeline. Effect and attack clips are prepared as
 * constants, small helpers bundle common actions into steps, and the constructor ties those steps
 * to frames, so they act only when the timeline plays the frame. Control passes between moves by
 * label: a row that finds its attack has just hit opens buttons for follow-ups, a branch picks a
 * finisher or a miss ending, and idle closes a move that leads nowhere else. Rows use absolute
 * frames, while poses, boxes and marks inside a move count from its first frame.
 */
#include "ShieldClip.h"

#include <cmath>

#include "CurseMark.h"
#include "CutIn.h"
#include "DiveClip.h"
#include "EffectClip.h"
#include "GrabClip.h"
#include "RushClip.h"
#include "ShieldLook.h"
#include "ShieldMoves.h"
#include "ShieldWall.h"
#include "SparkClip.h"
#include "SpecialBanClip.h"
#include "rt/Random.h"
#include "rt/ScriptError.h"
#include "rt/Sprite.h"

namespace shieldFighter {

using kit::Child;
using kit::either;
using kit::Mark;
using kit::Slot;
using kit::when;
using L = ShieldLook;
using M = ShieldMoves;
using K = Mark::Kind;

namespace {

// Bronze goes along with every record, so an entry below names a colour only where it wants
// another one.
Child effect(const char* name, const kit::MarkEffect& e) {
    return kit::child<kit::EffectClip>(name, kit::Effect::marked(e, L::bronzeColor));
}

// The clips that only end their act (some behind every sprite), and the pictures without
// a script of their own.
const Child TT = effect("TT", {.endActOn = 13, .mark = K::Wind, .color = L::crimsonColor});
const Child TT2 = effect("TT2", {.endActOn = 17, .mark = K::Spark, .size = 50});
const Child DD = effect("DD", {.endActOn = 22, .mark = K::Smoke, .color = L::earthColor});
const Child DD2 = effect("DD2", {.endActOn = 25, .mark = K::Wind, .size = 80});
const Child PP = effect("PP", {.endActOn = 15, .mark = K::Ring});
const Child DT2 = effect("DT2", {.endActOn = 15, .mark = K::Ring, .color = L::crimsonColor});
const Child shen22 = effect("shen22", {.endActOn = 61, .mark = K::Shards, .color = L::crimsonColor, .size = 80});
const Child tree = effect("tree", {.endActOn = 26, .toBack = true, .mark = K::Crack, .color = L::earthColor, .size = 110});
const Child May = effect("May", {.endActOn = 210, .toBack = true, .mark = K::Aura, .color = L::crimsonColor, .size = 160});
const Child White2 = effect("White2", {.endActOn = 141, .toBack = true, .mark = K::Aura, .color = 0xFFF4D8, .size = 180});
const Child RED = effect("RED", {.endActOn = 76, .toBack = true, .mark = K::Flame, .color = L::crimsonColor, .size = 120});
const Child Kaboom = effect("Kaboom", {.endActOn = 127, .toBack = true, .mark = K::Blast, .color = L::crimsonColor, .size = 130});
const Child FU = effect("FU", {.endActOn = 127, .toBack = true, .mark = K::Smoke, .color = L::earthColor, .size = 100});
const Child ven = effect("ven", {.endActOn = 122, .toBack = true, .mark = K::Aura, .size = 110});
const Child fxx2 = effect("fxx2", {.endActOn = 61, .toBack = true, .mark = K::Petals, .size = 90});
const Child Spellic_Dana = effect("Spellic_Dana", {.endActOn = 123, .toBack = true, .mark = K::Orb, .color = L::crimsonColor, .size = 120});
const Child Spellic_Arte = effect("Spellic_Arte", {.endActOn = 120, .toBack = true, .mark = K::Orb, .size = 120});
const Child rrr = effect("rrr", {.toBack = true, .mark = K::Crack, .color = L::earthColor, .size = 110, .frames = 20});
const Child FT = effect("FT", {.mark = K::Smoke, .color = L::earthColor});
const Child Fxx = effect("Fxx", {.mark = K::Rock, .color = L::earthColor, .size = 80});
const Child fd = effect("fd", {.mark = K::Wind, .size = 50});
const Child tele = effect("tele", {.mark = K::Ring, .size = 50});
const Child rock = effect("rock", {.mark = K::Rock, .color = L::earthColor});
const Child grey = effect("grey", {.mark = K::Smoke, .color = 0x9090A0, .size = 100});
// The name is more than a label: shieldWatch looks for an attacker called IMMORTAL, so renaming
// this clip or changing its 300 frames changes when a hurt is answered with Boundless.
const Child IMMORTAL = effect("IMMORTAL", {.mark = K::Ring, .size = 150, .frames = 300});
// The pictures the art adds beside the declared children.
const Child fang = effect("fang", {.endActOn = 13, .mark = K::Wind, .size = 80});
const Child fang2 = effect("fang2", {.endActOn = 13, .mark = K::Wind, .color = L::crimsonColor, .size = 80});
const Child jhy = effect("jhy", {.endActOn = 30, .mark = K::Crack, .color = L::earthColor, .size = 120});
const Child floor = effect("floor", {.endActOn = 30, .toBack = true, .mark = K::Rock, .color = L::earthColor, .size = 100});
const Child lan5 = effect("lan5", {.endActOn = 22, .mark = K::Bolt, .size = 90});
const Child DTY = effect("DTY", {.endActOn = 15, .mark = K::Spark, .size = 70});
const Child pirolu_kun = effect("pirolu_kun", {.endActOn = 25, .mark = K::Petals, .color = L::crimsonColor, .size = 90});
const Child shen2 = effect("shen2", {.endActOn = 45, .mark = K::Shards, .color = L::crimsonColor, .size = 120});
const Child fur = effect("fur", {.endActOn = 45, .toBack = true, .mark = K::Flame, .color = L::crimsonColor, .size = 140});
const Child DT = effect("DT", {.endActOn = 15, .mark = K::Ring, .color = L::crimsonColor, .size = 90});
const Child blow = effect("blow", {.endActOn = 61, .mark = K::Blast, .size = 140});
// The clips with hit boxes.
const Child desh = kit::child<RushClip>("desh", Rush{.speed = 15, .brakeOn = 7, .endActOn = 20, .boxes = {"kj23atm", "kj24atm"}});
// The slower, longer sibling of desh with the same two attacks. An endActOn of 52 splits the boxes
// into frames 2 to 26 and 27 to 53, with the light shaking up to 36 and the hard shake on 38.
const Child dash = kit::child<RushClip>("dash",
                                        Rush{.speed = 12, .brakeOn = 38, .endActOn = 52, .shakes = true, .boxes = {"kj23atm", "kj24atm"}});
// The split falls at 49, so cbs2 is delivered on frames 2 to 49 and xbm2 on 50 to 99.
const Child Purple = kit::child<RushClip>("Purple", Rush{.speed = 12, .brakeOn = 89, .endActOn = 98, .boxes = {"cbs2atm", "xbm2atm"}});
// With no speed and no brake it stays where it was added, delivering k1 on frames 2 to 58 and k2
// on 59 to 118.
const Child Boulder = kit::child<RushClip>("Boulder", Rush{.endActOn = 117, .boxes = {"k1atm", "k2atm"}});
const Child lil = kit::child<DiveClip>("lil");
// The backward catch stands ahead of the fighter and sweeps back through the opponent.
const Child bbbb17 = kit::child<GrabClip>("bbbb17", Grab{.speed = -15, .checker = "zh30atm", .hits = {"zh11atm", "zh12atm"},
                                                         .shakeTo = 36, .removeOn = 54, .shakesOnBrake = true})
                         .at(260, 0);
// The catch is long here: (101 - 30) / 2 gives a span of 35, so zh120 is delivered on frames 29 to
// 46 and zh11 on 64 to 81.
const Child Way = kit::child<GrabClip>("Way", Grab{.speed = 25, .checker = "zh31atm", .hits = {"zh120atm", "zh11atm"},
                                                   .shakeTo = 68, .removeOn = 101});
const Child cd = kit::child<SpecialBanClip>("cd");

// The attack named here must be the one whose box has just closed in the calling move; 砍8 passes
// B120 and 必杀0 passes hz120.
kit::HitTheWall crash(const char* hit) {
    return {.crash = kit::make<ShieldWall>, .hit = hit, .time = 80, .spark = kit::make<kit::SparkClip>};
}

}  // namespace

// Packs the repeated adds into one step, so a row can ask for seven copies in one call. Gravity is
// off for each copy; a clip that has to fall must go to machine.addAttacker directly, as lil does.
kit::Step ShieldClip::add(const Child& c, int times) const {
    std::vector<kit::Step> adds;
    for (int i = 0; i < times; ++i) adds.push_back(machine.addAttacker(c, {.gravity = false}));
    return kit::seq(std::move(adds));
}

// The point is the name of a sprite placed by the constructor, and it has to exist on the frame
// where this step runs.
kit::Step ShieldClip::carry(const char* point) const { return machine.moveTarget({.followmc = point}); }

// A single push that starts braking on the same frame, used to step into a ground blow.
kit::Step ShieldClip::forward(double speed) const {
    return kit::seq(machine.movePercent(speed, 0), machine.dampingPercent(0.1, 0));
}

// The opponent is resolved each time the test runs, not when the row is built. With no opponent
// clip the answer is false.
kit::Test ShieldClip::morvak() const {
    return [this] {
        auto clip = fighter.targetClip.resolve();
        return clip && clip->get("MORVAK").toBool();
    };
}

// Rounds the draw to 0 or 1 and adds 1: 0.3 gives 1 and 0.7 gives 2. Every draw overwrites the one
// before, as the intro, the win pose and the sidesteps share stand_.
kit::Step ShieldClip::drawStand() {
    return [this] { stand_ = static_cast<int>(std::round(rt::random())) + 1; };
}

// Reads stand_ when the row plays, so drawStand must come earlier in the same row or an old draw
// decides.
kit::Test ShieldClip::drewOne() const {
    return [this] { return stand_ == 1; };
}

// Ending the glow comes second, after the steel body has been set. Each link of the armoured chain
// asks for it again.
kit::Step ShieldClip::lacrima() const { return kit::seq(machine.setSteelBody(true, false), effect.endGlow()); }

// Sets an absolute angle, so a later call with 0 undoes any turn. Unlike morvak, it throws when
// there is no opponent clip or it is not a display object.
kit::Step ShieldClip::turnTarget(double degrees) const {
    return [this, degrees] {
        auto clip = std::dynamic_pointer_cast<rt::DisplayObject>(fighter.targetClip.resolve());
        if (!clip) throw rt::ScriptError(className() + ": the opponent has no character clip to turn");
        clip->rotation = degrees;
    };
}

// First of four steps every cut-in move here takes in the same order: dimmed, cutIn two frames
// later, cutInEnds when the scene is over, and undimmed on the frame after that.
kit::Step ShieldClip::dimmed() const { return kit::seq(effect.bisha(false), view.stageShown(), view.focusSelf(3, 7.5)); }

// Accepts 1 to 3, as the number indexes the array directly. The shake begun here is ended by
// undimmed, so a move that shows a cut-in must reach that step too.
kit::Step ShieldClip::cutIn(int which) const {
    static const kit::Make makes[] = {kit::make<Ult1>, kit::make<Ult2>, kit::make<Ult3>};
    return kit::seq(effect.startShake(2, 2), screen.show("ULT" + std::to_string(which), makes[which - 1]));
}

// Must use the same number as cutIn, since both the overlay's name and its label come from it: 2
// sends end4 to ULT2. Without it the overlay keeps repeating its loop.
kit::Step ShieldClip::cutInEnds(int which) const { return screen.send("ULT" + std::to_string(which), CutIn::endLabel(which)); }

// Ends the shake that cutIn started and the darkening that dimmed started. A move that wants to
// shake afterwards has to start it again, as 必杀 does at 1955.
kit::Step ShieldClip::undimmed() const { return kit::seq(effect.endShake(), effect.endBisha(), view.thirdChildShown()); }

// Registers all moves on 3700 frames and sets up two watches that rows start and stop. Walking and
// running share the run counter: frame 17 adds one, frame 18 goes to the run at two or more, frame
// 19 adds another and frame 20 clears it. Only a walk broken off before frame 20 can therefore
// carry its count into the next, which is how two quick walks become a run.
ShieldClip::ShieldClip()
    : TemplateClip(3700, L::figure()),
      shieldWatch(*this,
                  when(machine.hasAttacker("IMMORTAL"), machine.setHurtAction("Boundless"))),
      speedWatch(*this,
                 [this] {
                     // The watch sets the speed to 8, so the run stops it before asking for 17.
                     // The check skips the call while there is no fighter to resolve.
                     if (fighter.ref().resolve()) fighter.speed(8)();
                 }) {
    // Every box starts at the fighter's own x and ends at y 0, its height equal to its negative y.
    // zh1mian, for one, reaches 240 ahead and 140 up.
    rangeBoxes({{"kanmian", {0, -140, 140, 140}},  {"kj1mian", {0, -140, 150, 140}}, {"kj2mian", {0, -130, 130, 130}},
                {"zh1mian", {0, -140, 240, 140}},  {"zh2mian", {0, -140, 200, 140}}, {"zh3mian", {0, -140, 130, 140}},
                {"tkanmian", {0, -170, 130, 170}}, {"bsmian", {0, -150, 240, 150}},  {"sbsmian", {0, -160, 220, 160}}});
    // These three only supply default box sizes: 90 by 60 for the spear, 80 by 90 for the shield
    // and 70 by 56 for the foot. Frames passed to them are offsets in the move, so 3 in a move at
    // 971 means 974.
    const auto S = [](const char* id, int from, int to, double w = 90, double h = 60) { return M::spear(id, from, to, w, h); };
    const auto H = [](const char* id, int from, int to, double w = 80, double h = 90) { return M::shield(id, from, to, w, h); };
    const auto F = [](const char* id, int from, int to, double w = 70, double h = 56) { return M::box.foot(id, from, to, w, h); };
    const auto speed = [this](double v) { return fighter.speed(v); };
    // Built once and reused, as a step holds no progress of its own here. Each air move asks for
    // it again on its first frame instead of relying on the move before it.
    const kit::Step gravityOff = machine.isApplyG(false);
    const kit::Step backstepDust = kit::seq(add(PP), add(FT), effect.shake(0, 2));
    // The follow points the carries hold the opponent at.
    const auto point = [this](const char* child, int from, int to, double px, double py) {
        // An empty sprite draws nothing; it only gives carry a named place to follow during these
        // frames.
        place(from, to, child, [] { return rt::make<rt::Sprite>(); }).at(px, py);
    };
    // Covers two moves, 跳砍4 from 823 and head from 838, because both carry the opponent at this
    // point.
    point("SOSO", 823, 881, 90, -40);
    // The name XOXO is used twice on frames that do not overlap, so carry finds the high point in
    // 跳砍3 and the low one in 砍技1. Stretching either range over the other move would make the name
    // ambiguous.
    point("XOXO", 914, 949, 100, -80);
    point("XOXO", 1264, 1292, 110, -20);
    // Spans all of 砍91, well before and after its carry at 1582.
    point("HG", 1559, 1630, 80, 0);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand())
        .at(1, shieldWatch.start(), effect.endBisha(), when(morvak(), machine.gotoAndPlay("Intro_Vs_Morvak")),
            neutralReset({.listener = speedWatch.start(), .hitsUpOff = false}))
        .at(2, effect.endBisha(), shieldWatch.start())
        .at(3, hitsUp(false));
    // Frames 17 and 39 end on a call of the effect controller as an operation, which does
    // nothing; it is left out.
    move("走", 17, M::walk())
        .at(17, speed(5), run.add(1))
        .at(18, speed(5), when(run.atLeast(2), machine.gotoAndPlay("运行开始")))
        .at(19, speed(5), run.add(1))
        .at(20, speed(5), run.set(0))
        .at(41, machine.loop("走"));
    // The run is the engine's walking mode: it lasts only while a direction is held, so the
    // rigs that play every label show it stopped.
    move("运行开始", 42, M::run()).held()
        .at(42, speedWatch.stop(), speed(17), effect.shake(2, 0), add(TT, 2), add(DD2), add(DD), hitsUp(false), fighter.setCross(true))
        .at(43, [this] { machine.action.put("isMoving", true); }, speed(17), run.set(0))
        .at(44, speed(17), run.set(0), effect.endShake())
        .at(45, speed(17));
    // Frame 50's script stops at its call of the effect controller as an operation: its
    // three adds never come.
    move("跑", 46, M::run()).held()
        .at(50, effect.endShadow(), fighter.setCross(false))
        .at(52, speed(14))
        .at({53, 56, 59, 62, 65}, add(TT, 2), add(TT2))
        .at(53, speed(14))
        .at(68, machine.loop("跑"));
    // The first row turns to 后撤步 when the fighter has turned from his face direction, so the dash
    // from 70 to 79 belongs to the forward case. speedWatch is stopped here as it is for the run.
    move("瞬步", 69, M::dash())
        .at(69, speedWatch.stop(), speed(8), when(turnedFromFace(), machine.gotoAndPlay("后撤步")))
        .at(70, machine.dash(3), speed(8))
        .at(71, speed(8), add(TT, 2), add(DD2), add(DD))
        .at({72, 73}, speed(8))
        .at(79, machine.dashStop(), effect.endShadow())
        .at(84, machine.idle(), effect.endShadow());
    // The facing is set right first, then the jump back of 140 falls at 94, between the two puffs
    // of dust.
    move("后撤步", 89, M::backStep())
        .at(89, faceBack())
        .at({91, 98}, add(PP), add(FT), effect.shake(0, 2))
        .at(94, fighter.moveOnce(-140, 0))
        .at(106, machine.idle());
    // This label, like the others below with no rows, supplies poses alone; nothing in this
    // constructor decides when it is left.
    move("防御", 107, M::guard());
    move("防御恢复", 117, M::held(L::stance()));
    move("起跳", 121, M::held(L::stock().crouch()));
    move("跳", 124, M::jump());
    move("跳中", 128, M::jump());
    move("落", 132, M::jump());
    move("落地", 140, M::rise()).at(157, machine.idle());
    move("被打", 158, M::hurt());
    move("击飞", 176, M::hurt());
    move("击飞_落", 186, M::hurt());
    move("击飞_弹", 196, M::hurt());
    move("击飞_倒", 206, M::lying());
    move("击飞_起", 226, M::rise()).at(236, machine.idle());
    move("起身", 240, M::rise()).at(251, machine.idle());
    // Half of the draws leave at once for Intro2, and the other half play on here until 353, the
    // last frame before it.
    move("开场", 254, M::intro())
        .at(254, drawStand(), when(drewOne(), machine.gotoAndPlay("Intro2")))
        .at(328, effect.shake(3, 3))
        .at(353, machine.idle());
    move("Intro2", 354, M::sequence({{0, L::ease()}, {30, L::stomp()}, {40, L::brace()}, {120, L::stance()}}))
        .at(389, add(Fxx), effect.shake(0, 3))
        .at(534, machine.idle());
    // The first three frames are common to both win poses; the draw comes at 538. Stopping at 673
    // holds the pose and keeps the timeline from running into Win2, which starts on the next
    // frame.
    move("胜利", 535, M::win()).at(538, drawStand(), when(drewOne(), machine.gotoAndPlay("Win2"))).at(673, machine.stop());
    // Stops on 717 for the same reason: 718 is already the losing pose.
    move("Win2", 674, M::sequence({{0, L::stance()}, {15, L::brace()}, {30, L::overhead()}})).at(717, machine.stop());
    move("失败", 718, M::lose()).at(762, machine.stop());

    // Air moves and the air-attack chain.
    move("跳砍", 765, M::airBlow(19, {S("kkatm", 3, 8)}, L::thrust()))
        .at(765, gravityOff, hitsUp(false))
        .at(766, machine.movePercent(1.1, 0), machine.dampingPercent(0.1, 0))
        .at(775, when(fighter.justHit("kk"), machine.opens(Slot::attackAIR, "跳砍2")))
        .at(780, machine.idle());
    // The box covers 786 to 790 and the test waits until 791, after it has closed. A miss opens
    // nothing, so the air chain ends with idle.
    move("跳砍2", 784, M::airBlow(16, {H("kk2atm", 2, 6)}, L::bash()))
        .at(784, gravityOff)
        .at(785, machine.movePercent(1.3, 0), machine.dampingPercent(0.1, 0))
        .at(791, when(fighter.justHit("kk2"), machine.opens(Slot::attackAIR, "跳砍3")))
        .at(796, machine.idle());
    // Two boxes in one dive, tk on 803 to 806 and kk5 on 808 to 814; the movement stops on 815,
    // directly after the second. No follow-up is opened.
    move("跳招", 800, M::airBlow(23, {S("tkatm", 3, 6), F("kk5atm", 8, 14)}, L::dive()))
        .at(800, gravityOff)
        .at(801, machine.movePercent(1.6, 0), machine.dampingPercent(0.1, 0))
        .at(815, machine.stopMove())
        .at(819, machine.idle());
    // The branch sits on 837, the last frame before head. Its idle side is needed, because a miss
    // would otherwise play on into the follow-up.
    move("跳砍4", 823, M::airBlow(15, {H("kk4atm", 1, 3, 120, 110)}, L::bash()))
        .at(823, gravityOff)
        .at(826, carry("SOSO"))
        .at(837, either(fighter.justHit("kk4"), machine.gotoAndPlay("head"), machine.idle()));
    // Takes hold of the opponent again at the same point, then slams: the crack and the stomp pose
    // begin at offset 23, which is 861, the frame of the shake.
    move("head", 838, M::sequence({{0, L::bash()}, {8, L::overhead()}, {23, L::stomp()}, {40, L::stance()}}, {},
                                  {{.kind = K::Crack, .from = 23, .to = 40, .x = 80, .y = -5, .size = 110, .color = L::earthColor}}))
        .at(838, carry("SOSO"), effect.startShake(2, 2))
        .at(855, effect.endShake())
        .at(861, effect.shake(3, 3))
        .at(878, machine.idle());
    // Opened from 砍6 on the ground, so it lifts off by itself with a push back and up. At 902 the
    // fighter recoils while lil is added with gravity on, since that clip waits for the floor to
    // reach its impact.
    move("rebound_frost", 882, M::sequence({{0, L::brace()}, {2, L::airStrike()}, {20, L::overhead()}, {22, L::dive()}, {31, L::stance()}}))
        .at(882, gravityOff)
        .at(883, machine.movePercent(-0.3, -0.3))
        .at(890, machine.dampingPercent(0.6, 0))
        .at(902, machine.move(-6, -3), add(fd, 2), effect.shake(0, 3), machine.addAttacker(lil, {.gravity = true}))
        .at(909, machine.stopMove())
        .at(910, machine.idle());
    // The hit test is repeated on every frame from 917 to 937 because the thrust may connect at
    // any time while its box is open. From the first hit on, each frame holds the opponent at
    // XOXO.
    move("跳砍3", 914, M::airBlow(36, {S("kk3atm", 2, 22, 110, 80)}, L::thrust()))
        .at(914, machine.addQi(10), gravityOff)
        .at(915, machine.movePercent(1.1, 0), machine.dampingPercent(0.1, 0))
        .at(917, effect.startShake(1, 1.4))
        .during(917, 937, when(fighter.justHit("kk3"), carry("XOXO")))
        .at(938, machine.stopMove(), effect.endShake())
        .at(941, when(fighter.justHit("kk3"), machine.opens(Slot::attackAIR, "跳砍4")))
        .at(943, machine.endAct())
        .at(946, machine.idle());

    // The ground-attack chain.
    move("砍1", 950, M::blow(21, {S("k11atm", 3, 7)}, L::thrust()))
        .at(950, forward(1))
        .at(959, when(fighter.justHit("k11"), machine.opens(Slot::attack, "砍2")))
        .at(965, machine.idle());
    // The hub of the ground chain: a hit seen at 980 opens four ways out, to 砍41, 砍3, Grab and
    // Stomp, each on its own button. A miss opens none of them.
    move("砍2", 971, M::blow(21, {H("k12atm", 3, 7)}, L::bash()))
        .at(971, forward(1.2))
        .at(980, when(fighter.justHit("k12"), machine.opens(Slot::skill2, "砍41"), machine.opens(Slot::attack, "砍3"),
                      machine.opens(Slot::zhao3, "Grab"), machine.opens(Slot::skill1, "Stomp")))
        .at(986, machine.idle());
    // An ending shared by 砍2, 砍6 and 砍9, so changing its length or push affects all three chains.
    move("Stomp", 992, M::blow(21, {F("j2atm", 4, 8, 90, 50)}, L::stomp(), L::earthColor)).at(992, forward(1.5)).at(1007, machine.idle());
    // The attack button does not continue the chain from here; it goes on through zhao3 to 砍6 or
    // skill1 to 砍技11.
    move("砍3", 1013, M::blow(20, {S("k13atm", 3, 6)}, L::sweep()))
        .at(1013, forward(1))
        .at(1021, when(fighter.justHit("k13"), machine.opens(Slot::skill1, "砍技11"), machine.opens(Slot::zhao3, "砍6")))
        .at(1027, machine.idle());
    // The second hub, with one way off the ground: zhao2 leads to rebound_frost.
    move("砍6", 1033, M::blow(20, {S("k14atm", 3, 6)}, L::overhead()))
        .at(1033, forward(1))
        .at(1041, when(fighter.justHit("k14"), machine.opens(Slot::skill1, "砍技12"), machine.opens(Slot::attack, "砍8"),
                       machine.opens(Slot::zhao2, "rebound_frost"), machine.opens(Slot::skill2, "Stomp")))
        .at(1047, machine.idle());
    // The box closes on 1059 and the wall crash is asked for on 1060, naming the same B120 attack.
    // Moving one without the other would separate the crash from its blow.
    move("砍8", 1053, M::blow(22, {H("B120atm", 2, 6, 100, 100)}, L::bash()))
        .at(1053, forward(1))
        .at(1060, wallCrash.hitTheWall(crash("B120")))
        .at(1069, machine.idle());

    // The armoured skill chain.
    move("砍技2", 1075, M::blow(27, {S("k3atm", 8, 12)}, L::thrust()))
        .at(1075, machine.addQi(15), lacrima())
        .at(1079, machine.opens(Slot::skill2, "砍技21"))
        .at(1084, add(desh), add(rrr), effect.shake(2, 2))
        .at(1097, machine.idle());
    // Two links on one strip: 砍技22 is a label at offset 12, frame 1114, so boxes and poses for
    // both count from 1102. The button opens at 1112 with no hit needed. Across 1117 to 1133 the
    // shards come as 1, 1, 1, 2 and 7, twelve in all, while bn1 is open from 1118 to 1140.
    move("砍技21", 1102, M::blow(48, {H("k4atm", 2, 6), S("bn1atm", 16, 38, 120, 90)}, L::bash()))
        .enters("砍技22", 1114)
        .at(1102, effect.shake(0, 3))
        .at(1103, lacrima())
        .at(1112, machine.opens(Slot::skill2, "砍技22"))
        .at(1114, lacrima(), machine.addQi(15))
        .at(1117, add(shen22), add(tree), effect.shake(2, 2))
        .at({1121, 1125}, add(shen22), effect.shake(2, 2))
        .at(1129, add(shen22, 2), effect.shake(2, 2))
        .at(1133, add(shen22, 7), effect.shake(4, 4))
        .at(1149, machine.idle());

    // The second chain.
    move("砍41", 1155, M::blow(20, {S("c11atm", 3, 7)}, L::thrust()))
        .at(1155, forward(1))
        .at(1163, when(fighter.justHit("c11"), machine.opens(Slot::skill2, "砍42")))
        .at(1169, machine.idle());
    // The slow push at 1177 comes after the braked step at 1175 and keeps him moving under the
    // long box, 1178 to 1198. Follow-ups are tested at 1200, once the shake has ended; one of them
    // is the cut-in super Valo_Teshi.
    move("砍42", 1175, M::blow(35, {S("c12atm", 3, 23, 120, 80)}, L::thrust()))
        .at(1175, machine.addQi(10), forward(1))
        .at(1177, effect.startShake(2, 2), machine.movePercent(0.5, 0))
        .at(1199, effect.endShake())
        .at(1200, when(fighter.justHit("c12"), machine.opens(Slot::skill2, "砍43"), machine.opens(Slot::bishaUP, "Valo_Teshi")))
        .at(1205, machine.idle());
    // Links the second chain either to the leap 砍5 or, through Red, to 砍9 and its stronger
    // endings.
    move("砍43", 1210, M::blow(22, {S("c13atm", 4, 8)}, L::sweep()))
        .at(1210, forward(1))
        .at(1220, when(fighter.justHit("c13"), machine.opens(Slot::skill2, "砍5"), machine.opens(Slot::skill1, "Red")))
        .at(1226, machine.idle());
    // The leap and slam: the fall repeats until the fighter lands.
    move("砍5", 1232, M::sequence({{0, L::brace()}, {2, L::airStrike()}, {8, L::dive()}, {12, L::stomp()}, {26, L::stance()}},
                                  {H("zh32atm", 12, 16, 130, 90)},
                                  {{.kind = K::Crack, .from = 12, .to = 26, .x = 60, .y = -5, .size = 130, .color = L::earthColor}}))
        .enters("fall", 1240)
        .enters("Land", 1244)
        .at(1232, machine.addQi(10))
        .at(1234, add(fang), machine.movePercent(3, -5), gravityOff)
        .at(1239, machine.movePercent(1.5, 3), machine.setTouchFloor("Land", true), gravityOff)
        .at(1243, machine.loop("fall"))
        .at(1244, add(desh), add(rrr), effect.shake(0, 4), machine.stopMove())
        .at(1259, machine.idle());
    // The carry runs on exactly the frames of the box, 1267 to 1285, so a late hit is still held.
    // Only at 1286, with the hold over, do 砍7 and Blue open.
    move("砍技1", 1264, M::blow(29, {S("zh10atm", 3, 21, 120, 80)}, L::thrust()))
        .at(1264, machine.addQi(12))
        .at(1267, effect.startShake(1.5, 1.5))
        .during(1267, 1285, when(fighter.justHit("zh10"), carry("XOXO")))
        .at(1286, when(fighter.justHit("zh10"), machine.opens(Slot::zhao3, "砍7"), machine.opens(Slot::skill2, "Blue")), effect.endShake())
        .at(1290, machine.idle());
    // The opponent is laid over at 1296 whether or not the blow connects, and set upright at 1312,
    // before the move ends at 1314. Both turns must stay in the move as a pair.
    move("砍技11", 1293, M::blow(26, {S("nmatm", 3, 6), H("nm2atm", 8, 12)}, L::sweep()))
        .at(1293, add(tele, 2))
        .at(1294, forward(1))
        .at(1295, machine.addQi(8))
        .at(1296, add(rrr), add(rock), effect.shake(0, 3), turnTarget(-90))
        .at(1312, turnTarget(0))
        .at(1314, machine.idle());
    // The fighter is brought to the opponent at 1324, two frames before the box opens at 1326. The
    // branch on the last frame, 1333, then chooses between the catch and MISS2.
    move("Grab", 1319, M::blow(15, {H("f11atm", 7, 12, 100, 100)}, L::bash()))
        .at(1319, machine.addQi(10))
        .at(1320, add(PP), add(FT), effect.shake(0, 2))
        .at(1324, fighter.moveToTarget(20, -5, true))
        .at(1325, add(DT2))
        .at(1333, either(fighter.justHit("f11"), machine.gotoAndPlay("hex_art_rebound_ember"), machine.gotoAndPlay("MISS2")));
    // Lies between the branch and the catch, so it must return to idle before 1344 or a missed
    // grab would run into the successful one.
    move("MISS2", 1334, M::sequence({{0, L::bash()}, {6, L::stance()}})).at(1343, machine.idle());
    // The long wind-up ends at offset 60, frame 1404, where the kick box, the dash clip and the
    // hard shake all start together.
    move("hex_art_rebound_ember", 1344, M::sequence({{0, L::bash()}, {4, L::gather()}, {58, L::overhead()}, {60, L::thrust()}, {79, L::stance()}},
                                                    {F("f12atm", 60, 64, 100, 80)}))
        .at(1347, view.stageShown(), view.focusSelf(4, 10))
        .at(1348, machine.addQi(10))
        .at(1367, effect.startShake(3, 3))
        .at(1401, effect.endShake())
        .at(1404, add(dash), add(grey), effect.shake(0, 5))
        .at(1423, effect.endBisha())
        .at(1424, machine.idle());
    // The repeat lands on 1433, 1436 and so on up to 1481, seventeen times, each adding a crack
    // and a rock. The box and the shake both span 1430 to 1482.
    move("砍技12", 1428, M::sequence({{0, L::stance()}, {2, L::stomp()}, {30, L::overhead()}, {32, L::stomp()}, {61, L::stance()}},
                                     {F("zh13atm", 2, 54, 160, 60)},
                                     {{.kind = K::Rock, .from = 2, .to = 54, .x = 90, .y = -20, .size = 80, .color = L::earthColor}}))
        .at(1428, machine.addQi(10))
        .at(1430, effect.startShake(2, 2), add(rrr), add(rock))
        .every(1433, 1481, 3, add(rrr), add(rock))
        .at(1482, effect.endShake())
        .at(1489, machine.idle());
    // A bridge in the second chain: its hit is the only thing here that opens 砍9.
    move("Red", 1494, M::blow(21, {S("kongatm", 3, 7)}, L::thrust(), L::crimsonColor))
        .at(1494, forward(1))
        .at(1503, when(fighter.justHit("kong"), machine.opens(Slot::attack, "砍9")))
        .at(1509, machine.idle());
    // hitsUp is on from 1518 to 1549 and so encloses the box, 1519 to 1548. The stand also turns
    // it off on its frame 3, which covers a move broken off midway.
    move("砍9", 1515, M::blow(44, {F("bang0atm", 4, 33, 150, 60)}, L::stomp(), L::earthColor))
        .at(1515, forward(1.2))
        .at(1518, hitsUp(true), effect.startShake(2.5, 2.5), add(jhy), add(floor))
        .at(1549, hitsUp(false), effect.endShake())
        .at(1552, when(fighter.justHit("bang0"), machine.opens(Slot::attack, "砍91"), machine.opens(Slot::bishaUP, "Valo_Teshi"),
                       machine.opens(Slot::skill2, "Stomp")))
        .at(1556, machine.idle());
    // Boulder is added at 1571 together with the shield's own box and brings two more attacks that
    // outlast it. The opponent is then held at HG from 1582, and made visible again at 1610 before
    // the move closes.
    move("砍91", 1559, M::sequence({{0, L::stance()}, {10, L::windUp()}, {12, L::bash()}, {60, L::bash()}, {71, L::stance()}},
                                   {H("zh3atm", 12, 20, 110, 100)}))
        .at(1559, machine.addQi(8))
        .at(1562, effect.shake(2, 2))
        .at(1571, add(Boulder), add(FU, 2), add(Kaboom))
        .at(1581, view.stageShown(), view.focusTarget(3, 15), add(RED), gone())
        .at(1582, carry("HG"))
        .at(1609, effect.shake(0, 4))
        .at(1610, view.targetShown())
        .at(1623, effect.endBisha())
        .at(1625, machine.idle());
    // The ward exists only from 1665, when IMMORTAL is added; a hurt earlier in the charge is not
    // yet answered with Boundless. The cd clip follows at 1673, one frame before idle.
    move("招1", 1631, M::charge(46))
        .at(1631, machine.addQi(10))
        .at(1634, effect.shake(3, 3))
        .at(1643, ownBuff("defenseUp", 0.5, 25))
        .at(1665, add(IMMORTAL))
        .at(1672, korvan.set(1))
        .at(1673, add(cd))
        .at(1674, machine.idle());
    // Step-backs chosen at random.
    move("Sidestep", 1677, M::backStep())
        .at(1679, drawStand(), when(drewOne(), machine.gotoAndPlay("random")), machine.endAct())
        .at(1681, backstepDust)
        .at(1685, fighter.moveOnce(-180, 0))
        .at(1687, backstepDust)
        .at(1691, machine.idle());
    // The second draw of the sidestep. With even odds, half of the sidesteps jump back in the
    // first move, a quarter jump back here and a quarter go on to random1.
    move("random", 1692, M::backStep())
        .at(1695, drawStand(), when(drewOne(), machine.gotoAndPlay("random1")), machine.endAct())
        .at(1697, backstepDust)
        .at(1701, fighter.moveOnce(-180, 0))
        .at(1703, backstepDust)
        .at(1707, machine.idle());
    // The draw that goes nowhere: he braces on the spot and is back to idle at 1731.
    move("random1", 1708, M::sequence({{0, L::brace()}, {12, L::stance()}})).at(1731, machine.idle());
    // Played to 1758 it gives 17 qi: 6 at the start, 0.7 on each of the fifteen frames from 1743
    // to 1757, and 0.5 at the end. Leaving early forfeits the rest. The same zhao2 button then
    // leads to Grim_Energy without a hit.
    move("招2", 1734, M::charge(33))
        .at(1734, machine.addQi(6))
        .at(1737, add(ven), add(lan5), effect.shake(0, 2))
        .at(1743, effect.startShake(0, 3), machine.addQi(0.7), add(DTY))
        .during(1744, 1757, machine.addQi(0.7))
        .at(1748, add(DTY))
        .at(1758, machine.opens(Slot::zhao2, "Grim_Energy"), machine.addQi(0.5))
        .at(1759, effect.endShake(), add(fxx2))
        .at(1765, machine.idle());
    // The hurt action shieldWatch sets while the ward is up. It has no box and does not move him,
    // but each time it plays it adds 10 qi.
    move("Boundless", 1767, M::sequence({{0, L::brace()}, {10, L::stance()}}, {},
                                        {{.kind = K::Ring, .from = 0, .to = 12, .x = 40, .y = -70, .size = 90, .color = L::bronzeColor}}))
        .at(1767, machine.addQi(10))
        .at(1782, machine.idle());
    // Five strikes, each with a move to the opponent one frame before its box opens: 1820 for the
    // box at offset 34, which is 1821, then 1833, 1846, 1859 and 1873. Shifting a box means
    // shifting its approach as well.
    move("招3", 1787, M::sequence({{0, L::stance()}, {7, L::gather()}, {33, L::thrust()}, {46, L::bash()}, {59, L::sweep()},
                                   {72, L::overhead()}, {86, L::thrust()}, {103, L::stance()}},
                                  {S("KYatm", 34, 38), H("AG1atm", 47, 51), S("Sr1atm", 60, 64), S("Azatm", 73, 77), H("AS2atm", 87, 91)}))
        .at(1787, machine.addQi(20))
        .at(1794, add(PP), add(FT), effect.shake(0, 2))
        .at(1799, effect.startShake(2, 2))
        .at(1818, effect.endShake())
        .at({1820, 1833, 1846, 1859, 1873}, fighter.moveToTarget(20, 0, true))
        .at({1821, 1831, 1834, 1844, 1847, 1857, 1860, 1871, 1874}, add(TT))
        .at(1890, machine.idle());

    // The cut-in supers and finishers.
    move("必杀", 1891, M::sequence({{0, L::stance()}, {3, L::gather()}, {62, L::gather()}, {64, L::thrust()}, {124, L::thrust()}, {132, L::stance()}},
                                   {S("xkatm", 64, 128, 130, 90)}))
        .at(1894, dimmed())
        .at(1896, cutIn(1))
        .at(1951, cutInEnds(1))
        .at(1952, undimmed())
        .at(1955, add(TT, 2), add(TT2), effect.startShake(3, 3), effect.shine())
        .every(1959, 2015, 4, add(TT, 2), add(TT2))
        .every(1967, 2015, 12, effect.startShake(3, 3))
        .at(2021, effect.endShake())
        .at(2023, either(fighter.justHit("xk"), machine.gotoAndPlay("必杀1"), machine.gotoAndPlay("MISS4")));
    // Needs no view reset of its own, because undimmed has already run at 1952 in the move before
    // it.
    move("MISS4", 2024, M::sequence({{0, L::thrust()}, {6, L::stance()}})).at(2032, machine.idle());
    // The second stage is decided by zh12, the last hit of bbbb17, and not by his own cbs1 thrust.
    // The clip is added at 2114 and removes itself on its frame 54 at the latest, so by 2186 the
    // outcome is settled.
    move("必杀1", 2033, M::sequence({{0, L::thrust()}, {6, L::gather()}, {80, L::brace()}, {150, L::stance()}}, {S("cbs1atm", 8, 60, 120, 90)}))
        .at(2036, view.zoom(1, 10), add(May))
        .at(2040, effect.startShake(3, 3))
        .at(2100, effect.endShake())
        .at(2114, view.stageShown(), view.focusTarget(2.5, 15), add(bbbb17), effect.shake(0, 2), add(FT))
        .at(2186, either(fighter.justHit("zh12"), machine.gotoAndPlay("必杀0"), machine.gotoAndPlay("MISS5")));
    // Calls endBisha itself, since 必杀1 leaves its camera work open for 必杀0 to finish.
    move("MISS5", 2187, M::sequence({{0, L::brace()}, {8, L::stance()}})).at(2200, effect.endBisha(), add(pirolu_kun)).at(2201, machine.idle());
    // The final stage. hitsUp goes off at 2308, just before the closing box opens at 2309; that
    // box ends on 2314 and the wall crash follows on 2315. The curse mark goes to the HUD at 2263
    // without a hit test, since reaching this move already took the hits before it.
    move("必杀0", 2202, M::sequence({{0, L::stance()}, {28, L::sprint()}, {32, L::bash()}, {60, L::overhead()}, {105, L::bash()},
                                    {113, L::thrust()}, {136, L::stance()}},
                                   {H("hz120atm", 107, 112, 120, 110)}))
        .at(2204, view.zoom(3, 10), add(Way))
        .at(2208, add(fang2), add(TT2))
        .at(2232, fighter.moveToTarget(-40, 0, false))
        .at(2234, add(fang2), add(TT2))
        .at(2248, add(FT), effect.shake(0, 3), view.stageShown(), view.focusSelf(3, 7.5))
        .at(2262, hitsUp(true))
        .at(2263, add(shen2), add(fur), effect.shake(0, 5), screen.onHud("curse", kit::make<CurseMark>, 1 << 20))
        .at(2308, hitsUp(false))
        .at(2311, effect.shake(0, 5))
        .at(2315, wallCrash.hitTheWall(crash("hz120")))
        .at(2332, effect.endBisha())
        .at(2338, machine.endAct())
        .at(2342, machine.idle());
    // The box opens at 2418, the frame after the cut-in is cleared away, and closes at 2426. The
    // branch at 2428 leaves in either case, so no idle row is needed.
    move("上必杀", 2343, M::sequence({{0, L::stance()}, {3, L::gather()}, {74, L::gather()}, {76, L::bash()}, {84, L::bash()}},
                                     {H("zh3atm", 75, 83, 130, 110)}))
        .at(2346, dimmed())
        .at(2348, cutIn(2))
        .at(2416, cutInEnds(2))
        .at(2417, undimmed())
        .at(2428, either(fighter.justHit("zh3"), machine.gotoAndPlay("Infinity"), machine.gotoAndPlay("MISS55")));
    move("MISS55", 2429, M::sequence({{0, L::bash()}, {6, L::stance()}})).at(2437, machine.idle());
    // Five strikes, their boxes opening 30 frames apart from 2448 to 2568, the last one lasting
    // longest. The glow behind him ends its act shortly before endBisha at 2584.
    move("Infinity", 2438, M::sequence({{0, L::bash()}, {10, L::thrust()}, {40, L::sweep()}, {70, L::thrust()}, {100, L::bash()},
                                       {130, L::overhead()}, {150, L::stance()}},
                                      {S("sh2atm", 10, 16), S("sh21atm", 40, 46), S("sh211atm", 70, 76), H("sh212atm", 100, 106),
                                       S("sh22atm", 130, 138, 130, 100)}))
        .at(2441, add(White2), view.zoom(3, 10))
        .at(2584, effect.endBisha())
        .at(2585, effect.endShake())
        .at(2589, machine.idle());
    // Holds its cut-in for 164 frames, from 2596 to 2760, longer than the 96 the overlay has
    // before its loop point, so this is the move that depends on the loop. Both boxes, 2765 to
    // 2790 and 2798 to 2818, lie within hitsUp, which is on from 2763 to 2819.
    move("Valo_Teshi", 2590, M::sequence({{0, L::stance()}, {4, L::gather()}, {171, L::gather()}, {173, L::sprint()}, {229, L::thrust()},
                                         {254, L::stance()}},
                                        {S("rx12atm", 175, 200, 120, 90), S("xbmatm", 208, 228, 120, 90)}))
        .at(2594, dimmed())
        .at(2596, cutIn(3))
        .at(2760, cutInEnds(3))
        .at(2761, undimmed())
        .at(2763, hitsUp(true), add(dash), add(grey), effect.shake(0, 5))
        .at(2766, effect.startShake(3, 3))
        .at(2798, add(dash, 3))
        .at(2819, hitsUp(false))
        .at(2824, effect.endShake())
        .at(2841, effect.endBisha())
        .at(2844, machine.idle());
    // The follow-up of 招2; the orb and ring appear on 2873, the frame the shield's box opens.
    move("Grim_Energy", 2845, M::charge(41, {H("sh1atm", 28, 31), S("sh12atm", 33, 37)}, L::crimsonColor))
        .at(2851, machine.addQi(5))
        .at(2854, effect.startShake(3, 3))
        .at(2871, effect.endShake())
        .at(2873, add(Spellic_Dana), add(DT), effect.shake(2, 4))
        .at(2881, machine.endAct())
        .at(2885, machine.idle());
    // Has no box of its own: a hit in 砍技1 opens it, and it pays 15 qi, then adds the same cd clip
    // as 招1.
    move("Blue", 2886, M::charge(32))
        .at(2889, machine.addQi(15))
        .at(2904, add(Spellic_Arte), effect.shake(0, 2), add(FT))
        .at(2915, add(cd))
        .at(2917, machine.idle());
    // A cut-in without an attack. The HP is added at 2975, after the scene has been cleared, so a
    // move broken off before then restores nothing.
    move("Plain_Ward", 2918, M::charge(72))
        .at(2923, dimmed())
        .at(2925, cutIn(2))
        .at(2971, cutInEnds(2))
        .at(2972, undimmed())
        .at(2975, fighter.addHpPercent(0.3))
        .at(2989, machine.idle());
    // The box opens with hitsUp at 3086 and closes at 3140; the three dashes come at 3145, while
    // hitsUp is still on, and carry their own attacks onward.
    move("空中必杀", 2990, M::sequence({{0, L::stance()}, {4, L::gather()}, {94, L::gather()}, {96, L::overhead()}, {100, L::stomp()},
                                       {182, L::stance()}},
                                      {F("BTY18atm", 96, 150, 160, 70)}))
        .at(2994, dimmed())
        .at(2996, cutIn(1))
        .at(3083, cutInEnds(1))
        .at(3084, undimmed())
        .at(3086, hitsUp(true), effect.startShake(2, 2.5), add(blow))
        .at(3145, add(dash, 3))
        .at(3151, hitsUp(false))
        .at(3168, effect.endShake())
        .at(3172, machine.idle());
    // One thrust decides everything: cyx is open from 3243 to 3253, and 3255 sends a hit to the
    // long finisher and a miss to MISS7.
    move("超必杀", 3173, M::sequence({{0, L::stance()}, {3, L::gather()}, {68, L::gather()}, {70, L::thrust()}, {82, L::thrust()}},
                                     {S("cyxatm", 70, 80, 140, 90)}))
        .at(3175, dimmed())
        .at(3177, cutIn(3))
        .at(3240, cutInEnds(3))
        .at(3241, undimmed())
        .at(3243, add(desh), add(rrr), effect.shake(2, 2))
        .at(3255, either(fighter.justHit("cyx"), machine.gotoAndPlay("Null_Prism_Red_Blue_V2"), machine.gotoAndPlay("MISS7")));
    move("MISS7", 3256, M::sequence({{0, L::thrust()}, {6, L::stance()}})).at(3265, machine.idle());
    // Runs the cut-in sequence a second time, after three blows of its own at offsets 74, 100 and
    // 160. Purple is added at 3551, offset 285, together with the overhead pose, and travels with
    // two more attacks. The shaking and the view are closed only at 3643 and 3655, when its flight
    // is nearly or fully over.
    move("Null_Prism_Red_Blue_V2", 3266,
         M::sequence({{0, L::thrust()}, {4, L::brace()}, {70, L::sprint()}, {74, L::thrust()}, {100, L::sweep()}, {130, L::overhead()},
                      {160, L::bash()}, {215, L::gather()}, {283, L::gather()}, {285, L::overhead()}, {380, L::stance()}},
                     {S("bs1atm", 74, 84), S("bs3atm", 100, 110, 130, 100), H("bsatm", 160, 168, 130, 110)},
                     {{.kind = K::Orb, .from = 215, .to = 283, .x = 0, .y = -80, .size = 120, .color = L::crimsonColor}}))
        .at(3270, add(May), gone(), view.stageShown(), view.focusSelf(3, 15))
        .at(3338, effect.startShake(2, 2))
        .at(3349, view.stageShown(), view.focusTarget(3, 15))
        .at(3372, view.targetShown())
        .at(3428, effect.endShake())
        .at(3483, dimmed())
        .at(3485, cutIn(3))
        .at(3548, cutInEnds(3))
        .at(3549, undimmed())
        .at(3551, add(Purple), effect.startShake(3, 3))
        .at(3643, effect.endShake())
        .at(3655, effect.endBisha())
        .at(3656, machine.idle());
    // Belongs to 砍技1, which opens it through zhao3, although it stands near the end of the
    // timeline; order on the timeline does not matter for a move entered by label. Gravity goes
    // off one frame before the step forward.
    move("砍7", 3657, M::blow(18, {S("mauatm", 7, 12)}, L::thrust()))
        .at(3662, gravityOff)
        .at(3663, forward(1))
        .at(3674, machine.idle());
    // Entered from the first frame of the stand when the morvak test holds. It ends on 3699,
    // within the 3700 frames given to the base class; a longer move here needs that number raised.
    move("Intro_Vs_Morvak", 3675, M::sequence({{0, L::ease()}, {10, L::brace()}, {24, L::stance()}})).at(3699, machine.idle());
}

}  // namespace shieldFighter
