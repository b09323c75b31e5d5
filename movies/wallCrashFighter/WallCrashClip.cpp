/*
 * Builds the fighter's whole clip in one constructor: effect clips are described once as
 * constants, small helpers turn adding, carrying and testing into steps, and a table ties those
 * steps to frames. Moves hand over to each other by jumping to a label or by opening an input slot
 * for one, in the ground chains after a confirmed hit. Strikes and marks listed inside a move
 * count from its first frame, while `.at`, `hitBox` and `place` take the clip's own frames. The
 * steps are made here but run during play, so tests such as `quroTeen` read the state of that
 * moment.
 */
#include "WallCrashClip.h"

#include <cmath>
#include <tuple>

#include "EffectClip.h"
#include "SparkClip.h"
#include "SpecialBanClip.h"
#include "StoneWaveClip.h"
#include "Ult.h"
#include "Ult2.h"
#include "WallChaser.h"
#include "WallClip.h"
#include "WallCrashLook.h"
#include "WallCrashMoves.h"
#include "rt/Random.h"
#include "rt/Sprite.h"

namespace wallCrashFighter {

using kit::Child;
using kit::either;
using kit::Mark;
using kit::Slot;
using kit::unless;
using kit::when;
using L = WallCrashLook;
using M = WallCrashMoves;

namespace {

// Passes the storm colour along as the default, so the entries below name a colour just where
// theirs differs.
Child effect(const char* name, const kit::MarkEffect& e) {
    return kit::child<kit::EffectClip>(name, kit::Effect::marked(e, L::stormColor));
}

const Child tele = effect("tele", {.mark = Mark::Kind::Ring, .size = 50});
const Child FT = effect("FT", {.mark = Mark::Kind::Smoke, .color = L::stoneColor});
const Child rrr = effect("rrr", {.toBack = true, .mark = Mark::Kind::Crack, .color = L::stoneColor, .size = 110, .frames = 20});
const Child rock = effect("rock", {.mark = Mark::Kind::Rock, .color = L::stoneColor});
const Child rock2 = effect("rock2", {.mark = Mark::Kind::Rock, .color = L::stoneColor, .size = 80});
// From here to `fun` the entries stand in rising order of `endActOn`; the five above set none.
const Child TT = effect("TT", {.endActOn = 8, .mark = Mark::Kind::Wind});
const Child TT2 = effect("TT2", {.endActOn = 9, .mark = Mark::Kind::Smoke, .size = 40});
const Child DD = effect("DD", {.endActOn = 20, .mark = Mark::Kind::Smoke, .color = L::stoneColor});
const Child DD2 = effect("DD2", {.endActOn = 21, .mark = Mark::Kind::Wind, .size = 80});
const Child PP = effect("PP", {.endActOn = 23, .mark = Mark::Kind::Ring});
const Child DU = effect("DU", {.endActOn = 27, .mark = Mark::Kind::Smoke, .color = L::stoneColor, .size = 70});
const Child YY = effect("YY", {.endActOn = 31, .mark = Mark::Kind::Aura, .size = 90});
const Child YY2 = effect("YY2", {.endActOn = 36, .mark = Mark::Kind::Aura, .color = L::emberColor, .size = 90});
const Child rocky = effect("rocky", {.endActOn = 43, .mark = Mark::Kind::Rock, .color = L::stoneColor, .size = 90});
const Child Red_Bang = effect("Red_Bang", {.endActOn = 47, .mark = Mark::Kind::Blast, .color = L::emberColor, .size = 110});
const Child lan7 = effect("lan7", {.endActOn = 55, .mark = Mark::Kind::Bolt, .size = 120});
const Child fun = effect("fun", {.endActOn = 63, .mark = Mark::Kind::Shards, .size = 120});
// The swirl of the third ground blow hits nothing; the one of the third super catches.
const Child Vortex = effect("Vortex", {.endActOn = 36, .mark = Mark::Kind::Wind, .size = 90});
// Shares the instance name "Vortex" with the plain swirl, so the constant chosen, not the name,
// decides whether it hits. "超必杀" tests this box as "KL" on 2715.
const Child VortexKL = effect("Vortex", {.endActOn = 36, .hitBox = "KLatm", .mark = Mark::Kind::Wind, .size = 110});
// This box is the whole attack of "招1", whose own art lists no strike.
const Child Blue_Net = effect("Blue_Net", {.endActOn = 17, .hitBox = "sh2atm", .mark = Mark::Kind::Ring, .size = 90});
const Child GF2 = effect("GF2", {.endActOn = 66, .toBack = true, .hitBox = "zg11atm", .mark = Mark::Kind::Aura, .size = 130});
const Child florag = effect("florag", {.endActOn = 213, .toBack = true, .mark = Mark::Kind::Flame, .color = L::emberColor, .size = 100});
const Child May = effect("May", {.endActOn = 294, .toBack = true, .mark = Mark::Kind::Aura, .size = 160});
const Child White = effect("White", {.endActOn = 452, .toBack = true, .mark = Mark::Kind::Aura, .color = 0xF0F6FF, .size = 180});
// The stone wave rises ahead of the fighter and runs back towards it, through whoever
// stands in front.
const Child drr = kit::child<StoneWaveClip>("drr").at(240, 0);
// The shared side-crash clip; here it carries the first super's catch.
const Child aaa = kit::child<kit::WallChaser>("aaa", kit::Chase{.hitBox = "b17atm"});
// "招1" adds it one frame before it returns to neutral.
const Child cd = kit::child<SpecialBanClip>("cd");

// Takes the attack id without its "atm", as `justHit` does: "tk" stands for the box "tkatm". The
// two clip types go in as factories, so nothing is created at this point.
kit::HitTheWall crash(const char* hit, int time) {
    return {.crash = kit::make<kit::WallClip>, .hit = hit, .time = time, .spark = kit::make<kit::SparkClip>};
}

// Rapid thrusts: the blade out and back every four frames.
kit::MoveArt flurry(int length) {
    // One box covers all the thrusts, from 2 to 39; the poses alone suggest separate stabs.
    kit::MoveArt art = M::blow(length, {M::box.fist("k3atm", 2, 39, 90, 60)}, L::thrust());
    // Drops the poses of the blow preset but keeps the rest of its art, including the box.
    art.poses = {{0, L::stance()}};
    // Ten rounds: thrust on 2, slash on 4, thrust on 6, and so on to thrust on 38 and slash on 40.
    // `length` must therefore be at least 42 for the closing stance to come after them; the one
    // caller passes 54.
    for (int f = 2; f < 40; f += 4) {
        art.poses.emplace_back(f, L::thrust());
        art.poses.emplace_back(f + 2, L::slash());
    }
    art.poses.emplace_back(length - 1, L::stance());
    return art;
}

}  // namespace

// Added clips hang where they are put: gravity is switched off for them here, so callers need not
// repeat it.
kit::Step WallCrashClip::add(const Child& c) const { return machine.addAttacker(c, {.gravity = false}); }

// Both coordinates are taken from the opponent with no offset, so the clip appears on it wherever
// the fighter stands.
kit::Step WallCrashClip::addAtTarget(const Child& c) const {
    return machine.addAttacker(c, {.x = kit::atTarget(0), .y = kit::atTarget(0), .gravity = false});
}

// The first request hands over the full description, the second just its instance name, so keep
// this order.
kit::Step WallCrashClip::addTwice(const Child& c) const {
    return kit::seq(add(c), machine.addAttacker(c.name, {.gravity = false}));
}

// `point` names a child that the constructor places over a span of frames. A carry on a new frame
// needs a span that covers it, as 758 to 769 does for "砍技12".
kit::Step WallCrashClip::carry(const char* point) const { return machine.moveTarget({.followmc = point}); }

// Writes the flag when the step runs, not when the table is built. Both run labels call it on
// their first frame, so each loop of "跑" sets it again.
kit::Step WallCrashClip::walking() const {
    return [this] { machine.action.put("isMoving", true); };
}

// Looks the opponent up at each test. With no opponent clip the `&&` gives false, and the ordinary
// intro and super play.
kit::Test WallCrashClip::quroTeen() const {
    return [this] {
        auto clip = fighter.targetClip.resolve();
        return clip && clip->get("QURO_TEEN").toBool();
    };
}

// A draw below 0.5 rounds to 0, and 0 + 1 equals 1, so the test holds; from 0.5 up it rounds to 1
// and gives 2, so it fails.
bool WallCrashClip::coin() { return std::round(rt::random()) + 1 == 1; }

// The 3410 frames end exactly where the last move of the table returns to neutral; a move added
// behind it needs a larger number. The boxes and follow points come first, then the table that
// relies on them.
WallCrashClip::WallCrashClip() : TemplateClip(3410, L::figure()) {
    set("KAXO_TEEN", true);
    // Each box is x, y, width, height, with y the negative of the height, so its lower edge lies
    // at 0: -170 + 170 for the first. A change of height needs the matching change of y.
    rangeBoxes({
        {"tkanmian", {0, -170, 130, 170}}, {"tzmian", {0, -150, 120, 150}},  {"kanmian", {0, -140, 130, 140}},
        {"kj1mian", {0, -140, 140, 140}},  {"kj2mian", {0, -120, 120, 120}}, {"zh1mian", {0, -140, 260, 140}},
        {"zh2mian", {0, -140, 200, 140}},  {"zh3mian", {0, -140, 120, 140}}, {"bsmian", {0, -150, 240, 150}},
        {"kbsmian", {0, -160, 300, 160}},  {"sbsmian", {0, -160, 220, 160}}, {"cbsmian", {0, -160, 260, 160}}});
    // The three shorthands supply this fighter's usual strike sizes; a move passes two more
    // numbers for a larger box, such as 130 by 100 after a jump to the opponent.
    const auto blade = [](const char* id, int from, int to, double w = 96, double h = 70) { return M::blade(id, from, to, w, h); };
    const auto fist = [](const char* id, int from, int to, double w = 60, double h = 50) { return M::box.fist(id, from, to, w, h); };
    const auto foot = [](const char* id, int from, int to, double w = 64, double h = 56) { return M::box.foot(id, from, to, w, h); };
    const auto speed = [this](double v) { return fighter.speed(v); };
    const kit::Step afterimages = effect.shadow(-200, -200, -200);
    const kit::Step gravityOff = machine.isApplyG(false);
    // A push and its damping belong together: ground blows use this pair, and `glide` is the
    // slightly faster one for the air.
    const kit::Step forward = kit::seq(machine.movePercent(1, 0), machine.dampingPercent(0.1, 0));
    const kit::Step glide = kit::seq(machine.movePercent(1.1, 0), machine.dampingPercent(0.1, 0));
    // The follow points the carries hold the opponent at.
    const auto point = [this](const char* child, int from, int to, double px, double py) {
        // The child is an empty sprite: it draws nothing and serves through its position alone,
        // which the carries follow.
        place(from, to, child, [] { return rt::make<rt::Sprite>(); }).at(px, py);
    };
    // The spans match the moves that carry to "HG". The fourth, 1130 to 1158, covers both the
    // dive, which starts carrying on 1130, and its landing blow, which carries again on 1140.
    for (auto [from, to] : {std::pair{758, 769}, {857, 868}, {900, 911}, {1130, 1158}, {1312, 1417}, {2734, 3289}})
        point("HG", from, to, 80, 0);
    // Farther out and 90 px up, for the barrage of "必杀1"; it starts on 1332, the first frame on
    // which a hit there can carry.
    point("XOXO", 1332, 1417, 110, -90);
    // Takes over from "HG" in "Twins" on 3079, lifting the opponent from 0 to 60 px up.
    point("吸", 3079, 3289, 50, -60);
    // The counter's strikes: the fighter has leapt 150 px past the opponent and kept its
    // facing, so they land behind it, where the opponent stands.
    hitBox("cc3atm", 1600, 1603, {-230, -110, 160, 130});
    // Reaches from -230 to -70 (-230 + 160), so an opponent 150 px behind the fighter stands well
    // inside it. It opens two frames after the burst added on 1688.
    hitBox("sh21atm", 1690, 1693, {-230, -110, 160, 130});
    // A little larger than the two before it, from -240 to -60, and again two frames after its
    // effect, added on 1778.
    hitBox("sh22atm", 1780, 1783, {-240, -120, 180, 140});
    // The rising fighter's cuts and bursts sweep the stage ahead of it down to the floor,
    // wherever the catch and the first cut have thrown the opponent.
    for (auto [id, from, to] : {std::tuple{"bs1atm", 2039, 2049}, {"bs11atm", 2110, 2120}, {"bs111atm", 2210, 2220}, {"bs12atm", 2350, 2360}, {"bs3atm", 2450, 2500}})
        hitBox(id, from, to, {-40, -80, 1000, 300});

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand()).at(1, speed(9), when(coin, machine.gotoAndPlay("站立2")), neutralReset());
    // `run` detects the second tap. A first entry counts 1 on 21, fails the test on 22, counts 2
    // on 23 and is cleared on 24. Leaving before 24 keeps the count, so walking again soon reaches
    // 2 on 21 and starts the run on 22. The clearing on 24 is what keeps a long walk or its loop
    // from turning into a run.
    move("走", 21, M::walk())
        .at(21, speed(9), run.add(1), afterimages)
        .at(22, when(run.atLeast(2), machine.gotoAndPlay("运行开始")))
        .at(23, speed(9), run.add(1))
        .at(24, speed(9), run.set(0))
        .at({29, 41}, effect.walk())
        .at(45, machine.loop("走"));
    // The run is the engine's walking mode: it lasts only while a direction is held, so the
    // rigs that play every label show it stopped.
    move("运行开始", 46, M::run()).held()
        .at(46, walking(), run.set(0), speed(20))
        .at(47, speed(20), run.set(0))
        .at(48, speed(20), run.set(0), effect.shake(1.5, 1.5), add(DD), add(DD2), addTwice(TT), fighter.setCross(true))
        .at(49, speed(20));
    // The loop on 72 goes back to 54 and so sets the walking flag afresh. Frame 55 undoes the
    // `setCross(true)` of the run's start on 48.
    move("跑", 54, M::run()).held()
        .at(54, walking(), speed(10), run.set(0))
        .at(55, speed(10), fighter.setCross(false), add(TT2))  // its ask for a clip `rya` it does not hold brings none
        .at({56, 57}, speed(10))
        .at({58, 61, 64, 67, 70}, add(TT2))
        .at(60, effect.walk())
        .at(69, add(DD2), add(TT))
        .at(72, machine.loop("跑"));
    // The direction is tested before any movement, so a dash turned away from the facing becomes
    // the back-step. Otherwise it speeds up from 3.5 to 4.5 on 79 and brakes on 83.
    move("瞬步", 73, M::dash())
        .at(73, speed(9), when(turnedFromFace(), machine.gotoAndPlay("后撤步")))
        .at(74, machine.dash(3.5), effect.shake(3, 0))
        .at(75, addTwice(TT), add(DD2), add(DD))
        .at(79, machine.dash(4.5))
        .at(83, machine.dashStop(), effect.endShadow())
        .at(88, machine.idle(), effect.endShadow());
    // Turns to face back first, then moves with negative values, so it retreats while it looks
    // ahead. It runs on its own frames up to 105 and does not return to the dash.
    move("后撤步", 93, M::backStep())
        .at(93, speed(8), faceBack(), add(PP), add(FT), effect.shake(2, 0))
        .at(94, machine.movePercent(-1.2, 0), machine.dampingPercent(-0.05, 0), speed(5))
        .at(95, machine.dash(-4), speed(5), addTwice(DU))
        .at({96, 97}, speed(5))
        .at(104, machine.dashStop(), effect.endShadow())
        .at(105, machine.idle(), effect.endShadow());
    // This and the other entries down to "失败" that hold art alone have no exit in the table;
    // whatever plays them has to leave them.
    move("防御", 106, M::guard());
    move("防御恢复", 116, M::held(L::stance()));
    move("起跳", 120, M::held(L::stock().crouch()));
    move("跳", 123, M::jump());
    move("跳中", 127, M::jump());
    move("落", 131, M::jump());
    move("落地", 135, M::land()).at(142, machine.idle());
    move("被打", 143, M::hurt());
    move("击飞", 161, M::knocked());
    move("击飞_落", 171, M::knocked());
    move("击飞_弹", 181, M::knocked());
    move("击飞_倒", 191, M::lying());
    move("击飞_起", 211, M::rise()).at(223, machine.idle());
    move("起身", 224, M::rise()).at(233, machine.idle());
    // The test on 239 can replace this intro with the special one. Without that opponent the
    // return on 294 comes just before the special intro's first frame, 295, and keeps play out of
    // it.
    move("开场", 234, M::intro())
        .at(239, when(quroTeen(), machine.gotoAndPlay("Quro's_Intro")))
        .at(294, machine.idle());
    move("Quro's_Intro", 295, M::intro()).at(401, machine.idle());
    // Stops on its last frame instead of returning to neutral, so the final pose stays; the losing
    // pose does the same.
    move("胜利", 402, M::win()).at(501, machine.stop());
    move("失败", 502, M::lose()).at(540, machine.stop());

    // Air attacks, chains and skills.
    move("跳砍", 548, M::airBlow(18, {blade("kkatm", 2, 5)}, L::airSlash()))
        .at(548, gravityOff)
        .at(549, glide)
        .at(557, when(fighter.justHit("kk"), machine.opens(Slot::attackAIR, "跳砍2")))
        .at(562, machine.idle());
    // The effect is shown before the jump to the opponent and again after it, marking both ends.
    // The jump on 568 comes two frames before the strike opens on 570, so the blow starts beside
    // the opponent.
    move("跳砍2", 566, M::airBlow(21, {fist("kk2atm", 4, 7, 130, 100)}, L::airSlash()))
        .at(566, gravityOff, addTwice(tele))
        .at(568, fighter.moveToTarget(20, -10, true))
        .at(569, addTwice(tele))
        .at(578, when(fighter.justHit("kk2"), machine.opens(Slot::attackAIR, "跳砍3")))
        .at(583, machine.idle());
    // The offset is -20 where "跳砍2" has 20, so the two blows come from different sides. The wall
    // watch starts on 596, after the strike of 590 to 593 has closed, and waits for the hit "tk".
    move("跳砍3", 587, M::airBlow(22, {fist("tkatm", 3, 6, 130, 100)}, L::dive()))
        .at(587, gravityOff, addTwice(tele))
        .at(589, fighter.moveToTarget(-20, -10, true))
        .at(590, addTwice(tele))
        .at(596, wallCrash.hitTheWall(crash("tk", 80)))
        .at(605, machine.idle());
    // A single air blow: it opens no slot, so its hit leads to no further blow.
    move("滑翔", 609, M::airBlow(24, {blade("kj1atm", 4, 7)}, L::airSlash()))
        .at(609, gravityOff)
        .at(610, glide)
        .at(628, machine.idle());
    // The pattern of the ground chains: the strike stands on 636 to 639, and once it is over the
    // hit is tested, here on 641. A hit opens the next blows; after a miss no slot is opened
    // before the return to neutral.
    move("砍1", 633, M::blow(20, {blade("k11atm", 3, 6)}, L::slash()))
        .at(633, forward)
        .at(641, when(fighter.justHit("k11"), machine.opens(Slot::attack, "砍2"), machine.opens(Slot::skill1, "砍技12")))
        .at(647, machine.idle());
    // The branching blow of the plain chain: on to "砍3", into the kick "招3", or across to the
    // second skill chain at "砍技21".
    move("砍2", 653, M::blow(24, {blade("k12atm", 3, 6)}, L::lowSlash()))
        .at(653, forward)
        .at(661, when(fighter.justHit("k12"), machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao3, "招3"),
                      machine.opens(Slot::skill2, "砍技21")))
        .at(669, machine.idle());
    // The swirl added here is the plain `Vortex`, so the blade alone delivers "k13".
    move("砍3", 677, M::blow(16, {blade("k13atm", 2, 5)}, L::overhead()))
        .at(677, add(FT), add(Vortex), effect.shake(0, 3))
        .at(683, when(fighter.justHit("k13"), machine.opens(Slot::attack, "砍4")))
        .at(688, machine.idle());
    // The chain's last blow. It jumps to the opponent on 694, strikes on 696 to 699 and starts the
    // wall watch one frame later, with 70 where the air chain passes 80.
    move("砍4", 693, M::blow(21, {fist("AFatm", 3, 6, 130, 100)}, L::thrust()))
        .at(693, addTwice(tele))
        .at(694, fighter.moveToTarget(20, -10, true), gravityOff)
        .at(695, addTwice(tele))
        .at(700, wallCrash.hitTheWall(crash("AF", 70)))
        .at(704, machine.endAct())
        .at(708, machine.idle());
    // The gauge is added on the first frame, before any contact, so a miss earns it as well.
    move("砍技1", 714, M::blow(22, {fist("ccatm", 3, 6)}, L::grab()))
        .at(714, machine.addQi(10))
        .at(723, when(fighter.justHit("cc"), machine.opens(Slot::skill1, "砍技11"), machine.opens(Slot::attack, "砍2")))
        .at(730, machine.idle());
    // The same button goes on to "砍技12", while the second skill button crosses to "砍技22".
    move("砍技11", 736, M::blow(22, {blade("k1atm", 3, 6)}, L::slash()))
        .at(736, forward)
        .at(744, when(fighter.justHit("k1"), machine.opens(Slot::skill1, "砍技12"), machine.opens(Slot::skill2, "砍技22")))
        .at(750, machine.idle());
    // The carry starts with the move, and its point lasts to the return on 769. That keeps the
    // opponent in reach of the strike on 760 to 763, from "砍1" as well as from "砍技11".
    move("砍技12", 758, M::blow(17, {fist("cc2atm", 2, 5)}, L::grab()))
        .at(758, carry("HG"))
        .at(764, when(fighter.justHit("cc2"), machine.opens(Slot::skill1, "砍技13")))
        .at(769, machine.idle());
    // Ends the first skill chain: no slot opens, and the act ends on 783, five frames before
    // neutral.
    move("砍技13", 775, M::blow(19, {blade("k2atm", 3, 6)}, L::rising()))
        .at(775, forward)
        .at(783, machine.endAct())
        .at(788, machine.idle());
    // Starts the second skill chain and, as in "砍技1", earns its gauge even on a miss.
    move("砍技2", 794, M::blow(22, {foot("b11atm", 3, 6, 120, 90)}, L::kick(), L::stoneColor))
        .at(794, machine.addQi(10))
        .at(803, when(fighter.justHit("b11"), machine.opens(Slot::skill2, "砍技21")))
        .at(810, machine.idle());
    // Can be entered from "砍技2" or straight from "砍2". A hit offers the flurry "砍53" besides the
    // next link.
    move("砍技21", 816, M::blow(20, {blade("b12atm", 3, 6)}, L::slash()))
        .at(816, forward)
        .at(824, when(fighter.justHit("b12"), machine.opens(Slot::skill2, "砍技22"), machine.opens(Slot::attack, "砍53")))
        .at(830, machine.idle());
    move("砍技22", 836, M::blow(21, {blade("b13atm", 3, 6)}, L::lowSlash()))
        .at(836, forward)
        .at(844, when(fighter.justHit("b13"), machine.opens(Slot::skill2, "砍技23"), machine.opens(Slot::zhao3, "招3")))
        .at(849, machine.idle());
    // A carried link like "砍技12", with a "HG" span of its own from 857 to 868; moving these frames
    // means moving that span too.
    move("砍技23", 857, M::blow(17, {fist("b14atm", 2, 5)}, L::grab()))
        .at(857, carry("HG"))
        .at(863, when(fighter.justHit("b14"), machine.opens(Slot::skill2, "砍技24")))
        .at(868, machine.idle());
    // Its second way out, "砍52", leads back into the blows that follow special 1.
    move("砍技24", 874, M::blow(26, {blade("b15atm", 3, 6)}, L::overhead()))
        .at(874, forward)
        .at(882, when(fighter.justHit("b15"), machine.opens(Slot::skill2, "砍技25"), machine.opens(Slot::attack, "砍52")))
        .at(892, machine.idle());
    // The last carried link, with its "HG" span on 900 to 911. It offers both finishers, "砍技26"
    // and "砍54".
    move("砍技25", 900, M::blow(17, {foot("b16atm", 2, 5)}, L::kick()))
        .at(900, carry("HG"))
        .at(906, when(fighter.justHit("b16"), machine.opens(Slot::skill2, "砍技26"), machine.opens(Slot::attack, "砍54")))
        .at(911, machine.idle());
    move("砍技26", 917, M::blow(19, {blade("k4atm", 3, 6)}, L::thrust()))
        .at(917, forward)
        .at(925, machine.endAct())
        .at(930, machine.idle());
    // The hit comes from the net placed on the opponent on 941, so 948 tests the net's "sh2". A
    // follow-up taken before 952 leaves the move before the cool-down clip is added; otherwise
    // that clip is in place when neutral returns on 953.
    move("招1", 936, M::sequence({{0, L::stance()}, {3, L::gather()}, {5, L::thrust()}, {15, L::thrust()}, {20, L::stance()}}))
        .at(936, machine.addQi(10))
        .at(941, addAtTarget(Blue_Net))
        .at(948, when(fighter.justHit("sh2"), machine.opens(Slot::attack, "砍51")))
        .at(952, add(cd))
        .at(953, machine.idle());
    // Jumps to the opponent on 959 and strikes from 962, so the follow-up connects although the
    // net caught it at a distance.
    move("砍51", 957, M::blow(25, {fist("jjatm", 5, 8, 130, 100)}, L::airSlash()))
        .at(957, addTwice(tele))
        .at(958, machine.addQi(10))
        .at(959, fighter.moveToTarget(20, 0, true))
        .at(960, addTwice(tele))
        .at(970, when(fighter.justHit("jj"), machine.opens(Slot::attack, "砍52")))
        .at(976, machine.idle());
    move("砍52", 982, M::blow(22, {blade("jj2atm", 3, 6)}, L::rising()))
        .at(982, forward)
        .at(990, when(fighter.justHit("jj2"), machine.opens(Slot::attack, "砍53"), machine.opens(Slot::zhao3, "招3")))
        .at(996, machine.idle());
    // The listener covers the whole box: on from 1004, before it opens on 1006, and off on 1044,
    // right after it closes on 1043. The shake has the same two ends. Keep both pairs around the
    // box if the flurry's length changes.
    move("砍53", 1004, flurry(54))
        .at(1004, hitsUp(true), effect.startShake(1, 1))
        .at(1044, hitsUp(false), effect.endShake(), machine.stopMove())
        .at(1047, when(fighter.justHit("k3"), machine.opens(Slot::attack, "砍54"), machine.opens(Slot::skill2, "砍技26"),
                       machine.opens(Slot::skill1, "砍技13")))
        .at(1053, machine.idle());
    // The finisher shared by "砍53" and "砍技25"; it opens no slot.
    move("砍54", 1058, M::blow(18, {blade("tzatm", 2, 5)}, L::overhead()))
        .at(1058, forward)
        .at(1066, machine.endAct())
        .at(1071, machine.idle());
    // The full charge earns 11.5: 6 at once, 0.5 on 1083 and ten more halves from 1084 to 1093.
    // Only on that last frame does the slot open that leads to "Grim_Energy".
    move("招2", 1076, M::charge(27))
        .at(1076, machine.addQi(6))
        .at(1083, effect.startShake(0, 2), machine.addQi(0.5), add(YY))
        .during(1084, 1093, machine.addQi(0.5))
        .at(1089, add(YY))
        .at(1093, machine.opens(Slot::zhao2, "Grim_Energy"))
        .at(1094, effect.endShake())
        .at(1100, machine.idle());
    // The last frame jumps on a hit and on a miss alike; without the second branch a miss would
    // run on past the kick.
    move("招3", 1103, M::blow(9, {foot("kj2atm", 3, 6, 120, 90)}, L::kick(), L::stoneColor))
        .at(1103, machine.addQi(10))
        .at(1111, either(fighter.justHit("kj2"), machine.gotoAndPlay("Blue_Stomp"), machine.gotoAndPlay("MISS")));
    move("MISS", 1112, M::sequence({{0, L::stomp()}, {6, L::stance()}})).at(1118, machine.idle());

    // Air dive, gauge moves, the counter and the cut-in supers.
    move("跳招", 1119, M::sequence({{0, L::airSlash()}, {5, L::rising()}, {12, L::dive()}}, {},
                                   {{.kind = Mark::Kind::Wind, .from = 12, .to = 20, .x = 0, .y = -60, .size = 90, .color = L::stormColor}}))
        .enters("跳招2", 1132)
        .at(1122, addTwice(tele))
        .at(1124, fighter.moveToTarget(0, -12, true), gravityOff)
        .at(1125, addTwice(tele))
        .at(1130, carry("HG"))
        .at(1131, afterimages, machine.movePercent(4, 3), machine.setTouchFloor("跳招3", true))
        .at(1139, machine.loop("跳招2"));
    // Entered by the floor contact that the dive armed on 1131. It renews the carry, ends the
    // dive's afterimages and strikes on 1142, the frame on which the ground cracks.
    move("跳招3", 1140, M::blow(19, {blade("zh32atm", 2, 5)}, L::stomp(), L::stoneColor))
        .at(1140, carry("HG"))
        .at(1141, effect.endShadow())
        .at(1142, add(rrr), add(rock2), effect.shake(1.5, 3))
        .at(1153, machine.endAct())
        .at(1158, machine.idle());
    // Reached through the slot that a full "招2" opens. It grabs on 1165 to 1168 and cuts on 1171
    // to 1174.
    move("Grim_Energy", 1159, M::blow(22, {fist("sh1atm", 6, 9), blade("sh12atm", 12, 15)}, L::grab()))
        .at(1162, machine.addQi(10))
        .at(1180, machine.idle());
    // The reward of a landed "招3": 20 gauge on top of the kick's 10. The stone starts 240 px ahead
    // on 1190, while the stomp's own box stands from 1189 to 1192.
    move("Blue_Stomp", 1181, M::blow(22, {foot("kj22atm", 8, 11, 90, 60)}, L::stomp(), L::stoneColor))
        .at(1184, machine.addQi(20))
        .at(1190, add(rocky), add(drr))
        .at(1202, machine.idle());
    // The cut-in loops until it is sent "end5" on 1277, so showing and sending must stay paired.
    // The catch has two sources with the id "b17": the chasing clip put on the opponent on 1282
    // and the fighter's own box from 1285 to 1288. The branch on 1301 follows both.
    move("必杀", 1203, M::sequence({{0, L::stance()}, {3, L::gather()}, {75, L::gather()}, {82, L::grab()}, {96, L::grab()}},
                                   {fist("b17atm", 82, 85, 90, 80)}))
        .at(1206, effect.bisha(false), view.stageShown(), view.focusSelf(3))
        .at(1208, effect.shake(0, 3), screen.show("ULT2", kit::make<Ult2>))
        .at(1277, screen.send("ULT2", "end5"))
        .at(1278, effect.endBisha(), view.thirdChildShown())
        .at(1282, addAtTarget(aaa))
        .at(1301, either(fighter.justHit("b17"), machine.gotoAndPlay("必杀1"), machine.gotoAndPlay("MISS2")));
    // A short recovery that returns to neutral on 1309, one frame before the hit branch begins.
    move("MISS2", 1302, M::sequence({{0, L::grab()}, {6, L::stance()}})).at(1309, machine.idle());
    // Six boxes alternate between "zh3" and "nm2", and the carry tests below follow them: the
    // third box, at 49 to 60, stands on 1359 to 1370, exactly the window that tests "zh3". A hit
    // in a window lifts the opponent to "XOXO". Shifting a box means shifting its window.
    move("必杀1", 1310, M::sequence({{0, L::grab()}, {22, L::slash()}, {36, L::lowSlash()}, {49, L::overhead()},
                                    {62, L::thrust()}, {75, L::rising()}, {88, L::slash()}, {97, L::overhead()}, {107, L::stance()}},
                                   {blade("zh3atm", 23, 34), blade("nm2atm", 37, 47), blade("zh3atm", 49, 60), blade("nm2atm", 63, 73),
                                    blade("zh3atm", 75, 86), blade("nm2atm", 88, 95)}))
        .at(1312, carry("HG"))
        .at(1332, effect.startShake(2, 2))
        .every(1332, 1344, 3, add(rrr), add(rock), addTwice(TT), add(rock2))
        .every(1347, 1353, 3, add(rrr), add(rock), addTwice(TT), add(rock2))
        .at(1356, add(rrr), add(rock), add(rock2), addTwice(TT))
        .every(1359, 1371, 3, add(rrr), add(rock), addTwice(TT))
        .every(1374, 1383, 3, add(rrr), add(rock), addTwice(TT))
        .every(1386, 1395, 3, add(rrr), add(rock), addTwice(TT), add(rock2))
        .at(1398, add(rrr), add(rock), addTwice(TT))
        .at({1401, 1404}, add(rrr), add(rock), addTwice(TT), add(rock2))
        .at(1407, add(rrr), add(rock))
        .during(1332, 1344, when(fighter.justHit("zh3"), carry("XOXO")))
        .during(1346, 1357, when(fighter.justHit("nm2"), carry("XOXO")))
        .during(1359, 1370, when(fighter.justHit("zh3"), carry("XOXO")))
        .during(1372, 1383, when(fighter.justHit("nm2"), carry("XOXO")))
        .during(1385, 1396, when(fighter.justHit("zh3"), carry("XOXO")))
        .during(1398, 1405, when(fighter.justHit("nm2"), carry("XOXO")))
        .at({1410, 1416}, effect.endShake())
        .at(1417, machine.idle());
    // The first seven frames are open: a blow is answered with "Rebound_Ember" from 1425, when the
    // hurt action is set.
    move("Ember_Ward", 1418, M::sequence({{0, L::stance()}, {5, L::ward()}},
                                         {}, {{.kind = Mark::Kind::Flame, .from = 7, .to = 128, .x = 0, .y = -60, .size = 60, .color = L::emberColor}}))
        .at(1423, machine.addQi(10))
        .at(1425, machine.setHurtAction("Rebound_Ember"))
        .at(1546, machine.idle());
    // Lists no strikes here because its boxes are set by `hitBox` at the top of the constructor.
    // The poses are timed to them: the slash at 53 falls on 1600, the overhead at 143 on 1690 and
    // the thrust at 233 on 1780. After the last strike "fall" repeats until the floor contact
    // armed on 1819 sends it to "land", so the fall may take any time.
    move("Rebound_Ember", 1547, M::sequence({{0, L::ward()}, {4, L::sprint()}, {6, L::hover()}, {50, L::windUp()}, {53, L::slash()},
                                            {100, L::hover()}, {140, L::windUp()}, {143, L::overhead()}, {200, L::hover()},
                                            {230, L::windUp()}, {233, L::thrust()}, {272, L::dive()}, {278, L::stomp()}, {289, L::stance()}},
                                           {}))
        .enters("fall", 1820)
        .enters("land", 1825)
        .at(1549, addTwice(tele))
        .at(1551, fighter.moveToTarget(150, -15, false), gravityOff)
        .at(1552, addTwice(tele))
        .at(1565, effect.bisha(false, "岚生1"))
        .at(1596, effect.endBisha())
        .at(1599, add(florag))
        .at(1688, add(rrr), add(Red_Bang), effect.shake(0, 3))
        .at(1778, add(YY2))
        .at(1819, machine.movePercent(0, 0.5), machine.setTouchFloor("land", true))
        .at(1824, machine.loop("fall"))
        .at(1831, effect.endBisha())
        .at(1833, machine.endAct())
        .at(1836, machine.idle());
    // The strike opens on 1964, two frames after the close-up ends, so the blow is seen at the
    // normal view. A hit goes on to "Null_Prism"; a miss returns straight to neutral.
    move("上必杀", 1837, M::sequence({{0, L::stance()}, {4, L::gather()}, {124, L::gather()}, {127, L::thrust()}, {139, L::thrust()}},
                                     {blade("h22atm", 127, 130, 130, 90)}))
        .at(1841, effect.bisha(false), view.stageShown(), view.focusSelf(3, 10))
        .at(1843, effect.shake(0, 3), screen.show("ULT", kit::make<Ult>))
        .at(1961, screen.send("ULT", "end2"))
        .at(1962, effect.endBisha(), view.thirdChildShown(), view.targetShown())
        .at(1977, either(fighter.justHit("h22"), machine.gotoAndPlay("Null_Prism"), machine.idle()));
    // The fighter rises from 2032 to 2098 with gravity off and stays aloft while the wide boxes
    // set above sweep the stage. The listener runs from 2448 to 2501, just around the last of
    // them, "bs3atm" on 2450 to 2500. On 2536 the floor contact is armed, and "跳招4" loops until
    // the landing at "跳招5".
    move("Null_Prism", 1978, M::sequence({{0, L::thrust()}, {54, L::hover()}, {62, L::slash()}, {80, L::hover()}, {132, L::overhead()},
                                         {150, L::hover()}, {232, L::lowSlash()}, {250, L::hover()}, {372, L::thrust()}, {390, L::hover()},
                                         {470, L::windUp()}, {472, L::slash()}, {500, L::overhead()}, {522, L::slash()}, {558, L::dive()},
                                         {567, L::stomp()}, {585, L::stance()}},
                                        {},
                                        {{.kind = Mark::Kind::Orb, .from = 54, .to = 470, .x = 0, .y = -70, .size = 120, .color = L::stormColor}}))
        .enters("跳招4", 2537)
        .enters("跳招5", 2545)
        .at(1980, view.focusSelf(4), view.stageShown(), view.hudShown())
        .at(2032, add(DU), machine.movePercent(0, -0.3), gravityOff)
        .at(2098, machine.stopMove())
        .at(2203, add(May), gone(), view.focusSelf(3.5), view.stageShown(), view.hudShown())
        .at(2339, view.focusSelf(8), view.stageShown(), view.hudShown())
        .at(2423, view.stageShown(), view.focusTarget(2, 10), view.targetShown(), effect.startShake(3, 3))
        .at(2448, hitsUp(true))
        .at(2501, hitsUp(false))
        .at(2506, effect.endBisha())
        .at(2536, machine.movePercent(0, 1), machine.setTouchFloor("跳招5", true))
        .at(2544, machine.loop("跳招4"))
        .at(2545, add(YY))
        .at(2546, effect.endShadow())
        .at(2547, add(rrr), add(rock2))
        .at(2558, machine.endAct())
        .at(2563, machine.idle());
    // The opponent is tested on 2567, one frame before the close-up starts, so the jump to
    // "MY_OLD_COMRADE" leaves no super effect or cut-in running. Otherwise the swirl set on the
    // opponent on 2701 has to catch it before the branch on 2715.
    move("超必杀", 2564, M::sequence({{0, L::stance()}, {6, L::gather()}, {133, L::gather()}, {137, L::overhead()}, {151, L::stance()}}))
        .at(2567, when(quroTeen(), machine.gotoAndPlay("MY_OLD_COMRADE")))
        .at(2568, effect.bisha(false), view.stageShown(), view.focusSelf(3))
        .at(2570, effect.shake(0, 3), screen.show("ULT", kit::make<Ult>))
        .at(2696, screen.send("ULT", "end2"))
        .at(2697, effect.endBisha(), view.thirdChildShown())
        .at(2701, add(DD2), addTwice(TT), effect.shake(1.5, 1.5), addAtTarget(VortexKL))
        .at(2715, either(fighter.justHit("KL"), machine.gotoAndPlay("Twins"), machine.gotoAndPlay("MISS3")));
    // The miss branch returns to neutral on 2730, the frame before "Twins" begins.
    move("MISS3", 2716, M::sequence({{0, L::overhead()}, {8, L::stance()}})).at(2730, machine.idle());
    // The opponent is held at "HG" from 2734 and at "吸" from 3079. The drawn bolt starts at 458,
    // which is 3189, and the box follows one frame later, on 3190 to 3193. Each `startShake` has
    // its end: 2902 with 3026, 3036 with 3133, 3200 with 3258; a shake started without one would
    // have no stop in this script.
    move("Twins", 2731, M::sequence({{0, L::grab()}, {87, L::slash()}, {104, L::hover()}, {171, L::windUp()}, {300, L::overhead()},
                                    {348, L::thrust()}, {402, L::hover()}, {458, L::windUp()}, {460, L::overhead()}, {470, L::stomp()},
                                    {558, L::stance()}},
                                   {blade("bsatm", 459, 462, 150, 120)},
                                   {{.kind = Mark::Kind::Bolt, .from = 458, .to = 480, .x = 0, .y = -200, .size = 80, .color = L::stormColor,
                                     .toX = 60, .toY = 0}}))
        .at(2734, view.focusSelf(3), view.stageShown(), view.hudShown(), add(GF2), add(White), carry("HG"))
        .at(2818, effect.shake(3, 3))
        .at(2835, view.stageShown(), view.focusTarget(3))
        .at(2888, view.stageShown(), view.focusSelf(3))
        .at(2902, effect.startShake(2, 2))
        .at(3026, effect.endShake())
        .at(3031, effect.shake(0, 3), view.stageShown(), view.focusSelf(1, 7))
        .at(3036, effect.startShake(4, 4))
        .at(3079, view.stageShown(), view.focusTarget(2.5, 7.5), carry("吸"))
        .at(3133, view.stageShown(), view.focusTarget(2.5), effect.endShake())
        .at(3189, view.stageShown(), view.focusSelf(1.5), add(lan7), effect.shake(0, 5), add(fun))
        .at(3200, effect.startShake(3, 3))
        .at(3258, effect.endShake())
        .at(3260, effect.endBisha())
        .at(3285, machine.endAct())
        .at(3289, machine.idle());
    // The boost is given on 3294, so a move cut short before then gives none. The last frame
    // passes into the neighbouring "站立2" by an explicit jump.
    move("Bark_Skin", 3290, M::charge(25, {}, L::stoneColor))
        .at(3294, ownBuff("defenseUp", 2.5, 6), machine.setAllAct())
        .at(3314, machine.gotoAndPlay("站立2"));
    // The second idle, entered by the coin test of "站立" or after "Bark_Skin". It ends the act six
    // frames before neutral.
    move("站立2", 3315, M::ease())
        .at(3388, machine.endAct())
        .at(3394, machine.idle());
    // Takes the place of the third super against the marked opponent: a pose without a strike.
    move("MY_OLD_COMRADE", 3395, M::sequence({{0, L::ease()}, {8, L::raise()}})).at(3410, machine.idle());
}

}  // namespace wallCrashFighter
