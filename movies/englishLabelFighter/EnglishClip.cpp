/*
 * Lays out a fighter's timeline as labelled stretches, giving them looks, strike boxes and steps
 * tied to frames. The small methods at the top build those steps and tests; the constructor
 * attaches them, and they run when playback reaches their frame. Control moves on by playing into
 * the next frame, by a jump to a label, or by a follow-up that a landed hit opens on an input
 * slot. The walk counter on the root and the drawn number in the clip carry state between steps,
 * so a step that writes them must come before the test that reads them.
 */
#include "EnglishClip.h"

#include "EnglishLook.h"
#include "EnglishMoves.h"
#include "rt/Random.h"
#include "rt/Sprite.h"

namespace englishLabelFighter {

using kit::either;
using kit::Mark;
using kit::Slot;
using kit::when;
using L = EnglishLook;
using M = EnglishMoves;
using K = Mark::Kind;

// Makes a separate child for each copy and joins the launches into one step, so `add("TT", 2)`
// launches two clips on the same frame.
kit::Step EnglishClip::add(const std::string& instance, int times) const {
    std::vector<kit::Step> adds;
    for (int i = 0; i < times; ++i) adds.push_back(machine.addAttacker(part(instance), {.gravity = false}));
    return kit::seq(std::move(adds));
}

kit::Step EnglishClip::addOnTarget(const std::string& instance) const {
    return machine.addAttacker(part(instance), {.x = kit::atTarget(0), .y = kit::atTarget(0), .gravity = false});
}

// Only x follows the opponent, so an opponent in the air does not lift the clip.
kit::Step EnglishClip::addOnTargetX(const std::string& instance) const {
    return machine.addAttacker(part(instance), {.x = kit::atTarget(0), .y = kit::offset(0), .gravity = false});
}

// Both arguments are shares of the speed, not pixels. The default gives the full speed forward
// with a damping of 0.1 on the horizontal part and none on the vertical.
kit::Step EnglishClip::lunge(double a, double b) const { return kit::seq(machine.movePercent(a, b), machine.dampingPercent(0.1, 0)); }

// `point` must name a child that is on the timeline at that frame; here that is "XOXO".
kit::Step EnglishClip::carry(const char* point) const { return machine.moveTarget({.followmc = point}); }

// The draw is kept in `stand_`, which the intro and the win pose share, so each of them draws
// again just before it tests.
kit::Step EnglishClip::drawStand() {
    return [this] { stand_ = rt::random() < 0.5 ? 1 : 2; };
}

kit::Test EnglishClip::drewOne() const {
    return [this] { return stand_ == 1; };
}

// The watch sets the speed to 8 whenever it fires. The run therefore has to switch it off before
// it sets 20, or the run would be pulled back to walking speed.
kit::Step EnglishClip::pin(bool on) { return on ? speedWatch.start() : speedWatch.stop(); }

// Each root is looked up when the step runs and skipped on its own if it is gone, so a lost
// opponent does not keep the fighter hidden.
kit::Step EnglishClip::fightersShown() const {
    return [this] {
        if (auto own = std::dynamic_pointer_cast<rt::DisplayObject>(parent())) own->visible = true;
        if (auto other = std::dynamic_pointer_cast<rt::DisplayObject>(fighter.target.resolve())) other->visible = true;
    };
}

// An unset `run` stays unset when added to and fails every comparison.
kit::Step EnglishClip::runAdd(double v) const {
    return [this, v] {
        const rt::Value run = home.read("run");
        if (run.isNumber()) home.put("run", run.toNumber() + v);
    };
}

// This is what first turns an unset `run` into a number; until then `runAdd` has no effect.
kit::Step EnglishClip::runSet(double v) const {
    return [this, v] { home.put("run", v); };
}

kit::Test EnglishClip::runAtLeast(double v) const {
    return [this, v] {
        const rt::Value run = home.read("run");
        return run.isNumber() && run.toNumber() >= v;
    };
}

// Builds the whole timeline in frame order. Steps and tests capture the clip and are evaluated
// during play, so nothing of the fight is read here except inside them.
EnglishClip::EnglishClip()
    : TemplateClip(totalFrames, L::figure()),
      speedWatch(*this, [this] {
          if (fighter.ref().resolve()) fighter.speed(8)();
      }) {
    // The boxes start at x 0 and rise from the ground: {0, -150, 150, 150} covers 0 to 150 across
    // and -150 to 0 in height.
    rangeBoxes({{"kanmian", {0, -150, 150, 150}}, {"kj1mian", {0, -150, 170, 150}}, {"kj2mian", {0, -140, 420, 140}},
                {"zh1mian", {0, -150, 130, 150}}, {"zh2mian", {0, -150, 160, 150}}, {"tkanmian", {0, -180, 140, 180}},
                {"bsmian", {0, -160, 240, 160}}});
    // Strike and pose frames count from 0 at the start of the stretch, while `at` takes frames of
    // the whole timeline. In "砍6", which starts on 2013, a box from 5 to 61 covers 2018 to 2074,
    // the span of its screen shake.
    const auto B = [](const char* id, int from, int to, double w = 96, double h = 60) { return M::box.blade(id, from, to, w, h); };
    const auto F = [](const char* id, int from, int to, double w = 74, double h = 56) { return M::box.foot(id, from, to, w, h); };
    const auto speed = [this](double v) { return fighter.speed(v); };
    const auto moving = [this] { return kit::Step([this] { machine.action.put("isMoving", true); }); };
    // An empty sprite that serves as the hold point for `carry`. Its frames match the two carrying
    // spans of "砍技12", so a change to those spans has to be made here too.
    place(2181, 2228, "XOXO", [] { return rt::make<rt::Sprite>(); }).at(110, -70);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand())
        .at(1, hitsUp(false), pin(true),
            when(view.onScreen(), view.stageShown(), view.thirdChildShown(), effect.endBisha(), effect.endShake(), effect.endShadow(),
                 fightersShown(), fighter.setCross(false), speed(9)));
    // The guard and the stagger as long as the engine plays them (4 and 7 frames).
    move("防御", 2, M::guard());
    // The stretches from here to "击飞_倒" have looks but no steps, so nothing attached to them sends
    // the fighter on to another label.
    move("防御恢复", 6, M::held(L::stance()));
    move("起跳", 8, M::held(L::stock().crouch()));
    move("跳", 10, M::jump());
    move("跳中", 13, M::jump());
    move("落", 16, M::jump());
    move("被打", 19, M::hurt());
    move("击飞", 27, M::hurt());
    move("击飞_落", 30, M::hurt());
    move("击飞_弹", 33, M::hurt());
    move("击飞_倒", 36, M::lying());
    // The counter tells a broken-off walk from a steady one. Once `run` is 0, frame 40 makes it 1,
    // frame 41 finds less than 2, frame 42 makes it 2 and frame 43 clears it. A walk left before
    // frame 43 keeps 1 or 2, so the next one reaches 2 or 3 on frame 40 and starts the run on 41.
    // The very first walk finds `run` unset and has to reach frame 43 before counting can begin.
    move("走", 40, M::walk())
        .at(40, speed(9), runAdd(1), effect.shadow(0, 0, 0))
        .at(41, when(runAtLeast(2), machine.gotoAndPlay("运行开始")))
        .at(42, speed(9), runAdd(1))
        .at(43, speed(9), runSet(0))
        .at({48, 76}, add("WK"), effect.walk())
        .at(80, machine.loop("走"));
    // The run is the engine's walking mode: it lasts only while a direction is held, so the
    // rigs that play every label show it stopped.
    move("运行开始", 81, M::run()).held()
        .at(81, pin(false), moving(), runSet(0), speed(20))
        .at(82, moving(), speed(20), runSet(0))
        .at(83, speed(20), runSet(0), effect.shake(1.5, 1.5), add("DD"), add("TT", 2), add("DD2"), fighter.setCross(true))
        .at(84, speed(20));
    // Playback enters this loop straight from the run's start, with no jump between them. Frame 90
    // undoes the crossing allowed on frame 83; a run broken off earlier has it undone by the
    // stand.
    move("run_animation", 89, M::run()).held()
        .at(89, moving(), speed(10), runSet(0))
        .at(90, speed(10), fighter.setCross(false), add("DD2"), add("TT"))
        .at({91, 92}, speed(10))
        .at({95, 100}, add("DD2"), add("TT"))
        .at(97, effect.walk())
        .at(105, effect.walk(), add("DD2"), add("TT"))
        .at(106, add("TT", 2))
        .at(109, machine.loop("run_animation"));
    // The dash must be stopped on 123, before neutral on 128. The shadow is ended on both frames.
    move("瞬步", 110, M::dash())
        .at(110, effect.shake(3, 0), effect.shadow(0, 0, 0))
        .at(111, machine.dash(4))
        .at(112, add("DD"), add("TT", 2), add("DD2"))
        .at(123, machine.dashStop(), effect.endShadow())
        .at(128, machine.idle(), effect.endShadow());
    move("击飞_起", 129, M::rise()).at(169, machine.idle());
    move("起身", 170, M::sequence({{0, L::stock().lying()}, {40, L::stock().crouch()}, {70, L::stance()}})).at(249, machine.idle());
    move("落地", 250, M::rise()).at(261, machine.idle());
    // The draw comes before its test within frame 264. A 1 jumps to "Intro2"; a 2 plays on to
    // neutral on 498.
    move("开场", 262, M::intro())
        .at(264, drawStand(), when(drewOne(), machine.gotoAndPlay("Intro2")))
        .at(265, add("shen2"))
        .at(336, effect.shake(3, 3))
        .at(462, effect.shake(3, 3), add("DDK"))
        .at(498, machine.idle());
    move("Intro2", 499, M::sequence({{0, L::ease()}, {60, L::gather()}, {260, L::slash()}, {300, L::stance()}}, {},
                                    {{.kind = K::Petals, .from = 3, .to = 330, .x = 0, .y = -80, .size = 150, .color = L::petalColor}}))
        .at(502, add("May"))
        .at(836, machine.idle());
    // Works like the intro's draw, but both win poses stop on their last frame instead of
    // returning to neutral, as does the losing pose.
    move("胜利", 837, M::win())
        .at(839, drawStand(), when(drewOne(), machine.gotoAndPlay("Win2")))
        .at(876, effect.shake(3, 3))
        .at(1668, machine.stop());
    move("Win2", 1669, M::sequence({{0, L::stance()}, {20, L::slash()}, {40, L::bow()}}, {},
                                   {{.kind = K::Petals, .from = 20, .to = 115, .x = 0, .y = -70, .size = 140, .color = L::petalColor}}))
        .at(1692, effect.shake(3, 3))
        .at(1784, machine.stop());
    move("失败", 1785, M::lose()).at(1823, machine.stop());

    // The air moves.
    move("跳砍", 1824, M::airBlow(18, {B("tkatm", 4, 7, 110, 80)}, L::airStrike()))
        .at(1827, machine.isApplyG(false))
        .at(1837, machine.endAct())
        .at(1841, machine.idle());
    // The dive repeats until the fighter lands, which plays "跳招3".
    move("跳招", 1842, M::sequence({{0, L::airStrike()}, {6, L::dive()}}, {F("tzatm", 7, 10, 90, 110)}))
        .enters("跳招2", 1850)
        .at(1846, machine.addQi(9))
        .at(1849, effect.shadow(-200, -200, -200), machine.movePercent(0, 3), machine.setTouchFloor("跳招3", true))
        .at(1858, machine.loop("跳招2"));
    // Reached through the landing label set on frame 1849, since the dive loops from 1858 back to
    // 1850. That loop leaves out 1849, so the downward push and the landing label are set once.
    // The hit test uses the box name without "atm": "zh1atm" is tested as "zh1".
    move("跳招3", 1859, M::sequence({{0, L::stomp()}, {8, L::stance()}}, {F("zh1atm", 0, 4, 140, 60)},
                                   {{.kind = K::Crack, .from = 0, .to = 10, .x = 40, .y = -5, .size = 120, .color = L::shadowColor}}))
        .at(1859, effect.endShadow(), effect.shake(0, 3), add("floor"), add("FA"), effect.shake(3, 3))
        .at(1869, either(fighter.justHit("zh1"), machine.gotoAndPlay("Son-Son"), machine.idle()), machine.stopMove());
    // The dive's finishing blow on an opponent its landing has struck.
    move("Son-Son", 1870, M::sequence({{0, L::stomp()}, {3, L::bow()}}, {F("KH6atm", 0, 3, 120, 90)}))
        .at(1871, machine.endAct())
        .at(1875, machine.idle());

    // The normal-attack chain: a follow-up counts on the test frame and the next.
    move("砍1", 1876, M::blow(19, {B("k11atm", 7, 10)}, L::slash()))
        .at(1880, lunge())
        .at(1888, when(fighter.justHit("k11"), machine.opens(Slot::attack, "砍2")))
        .at(1890, machine.endAct())
        .at(1894, machine.idle());
    // The strike covers frames 1901 to 1904, ahead of the test on 1907. A miss opens nothing and
    // the stretch runs out to neutral; a hit offers a different branch on each of two slots.
    move("砍2", 1895, M::blow(19, {B("k12atm", 6, 9)}, L::thrust()))
        .at(1899, lunge())
        .at(1907, when(fighter.justHit("k12"), machine.opens(Slot::skill1, "砍6"), machine.opens(Slot::attack, "砍3")))
        .at(1909, machine.endAct())
        .at(1913, machine.idle());
    move("砍3", 1914, M::blow(19, {F("k13atm", 4, 7)}, L::stomp()))
        .at(1918, lunge())
        .at(1926, when(fighter.justHit("k13"), machine.opens(Slot::skill2, "Shadow_Dash"), machine.opens(Slot::attack, "砍4"),
                       machine.opens(Slot::zhao2, "Gravitational_Stomp")))
        .at(1928, machine.endAct())
        .at(1932, machine.idle());
    // This blow opens no slot. On its last frame a landed "k14" goes straight into "砍5" without
    // another press.
    move("砍4", 1933, M::blow(19, {B("k14atm", 4, 7, 120, 90)}, L::thrust()))
        .at(1937, lunge())
        .at(1947, machine.endAct())
        .at(1951, either(fighter.justHit("k14"), machine.gotoAndPlay("砍5"), machine.idle()));
    // Two strikes frame a long gathering: the first on 1952 to 1955, the second from 1998,
    // together with the dash. The dash is stopped on 2007 so that it does not carry into neutral.
    move("砍5", 1952, M::sequence({{0, L::upper()}, {4, L::gather()}, {44, L::windUp()}, {46, L::thrust()}, {56, L::stance()}},
                                  // The rising cut that keeps the staggered opponent held stands in
                                  // front of him, where the opponent of "砍4" is.
                                  {{.id = "k144atm", .from = 0, .to = 3, .w = 110, .h = 90, .joint = kit::Figure::Joint::Hip, .dx = 60},
                                   B("DHatm", 46, 49, 130, 90)},
                                  {{.kind = K::Aura, .from = 4, .to = 44, .x = 0, .y = -80, .size = 110, .color = L::shadowColor}}))
        .at(1955, view.stageShown(), view.focusSelf(4, 10), add("Screen2"))
        .at(1956, machine.addQi(5))
        .at(1998, add("FA"), add("DTR"), effect.shake(4, 4), machine.dash(1.5))
        .at(2007, machine.dashStop())
        .at(2010, effect.endBisha())
        .at(2012, machine.idle());
    // Opened by skill 1 from "砍2", not by playing on from "砍5", which ends in neutral. The
    // follow-ups are tested on 2075, one frame after the long box closes.
    move("砍6", 2013, M::sequence({{0, L::windUp()}, {4, L::slash()}, {10, L::thrust()}, {16, L::slash()}, {58, L::slash()}, {64, L::stance()}},
                                  {B("k15atm", 5, 61, 120, 80)},
                                  {{.kind = K::Wind, .from = 5, .to = 61, .x = 70, .y = -70, .size = 90, .color = L::bladeColor}}))
        .at(2016, machine.addQi(10))
        .at(2018, effect.startShake(1, 1))
        .at(2074, effect.endShake())
        .at(2075, when(fighter.justHit("k15"), machine.opens(Slot::zhao3, "Pause_Walker"), machine.opens(Slot::skill1, "砍7"),
                       machine.opens(Slot::bisha, "Shadow_Slash")))
        .at(2078, machine.idle());
    // The end of this branch: it has no hit test and opens no slot.
    move("砍7", 2079, M::blow(19, {F("CYatm", 5, 8, 110, 60)}, L::stomp(), L::shadowColor))
        .at(2083, lunge())
        .at(2085, add("FA"), add("floor"), effect.shake(3, 3))
        .at(2093, machine.endAct())
        .at(2097, machine.idle());

    // The skill-1 chain, ending in the grab that slams the opponent down.
    move("砍技1", 2098, M::blow(19, {B("k16atm", 4, 7, 110, 60)}, L::thrust(), L::petalColor))
        .at(2102, lunge())
        .at(2110, when(fighter.justHit("k16"), machine.opens(Slot::skill1, "砍技11")))
        .at(2112, machine.endAct())
        .at(2116, machine.idle());
    // The box stays from 2122 to 2169, so the hit test falls on its last frame. The shake has to
    // end before that, on 2168, because a follow-up may leave the stretch from then on.
    move("砍技11", 2117, M::sequence({{0, L::windUp()}, {4, L::slash()}, {9, L::thrust()}, {14, L::slash()}, {51, L::slash()}, {58, L::stance()}},
                                    {B("k17atm", 5, 52, 120, 80)},
                                    {{.kind = K::Petals, .from = 5, .to = 52, .x = 70, .y = -70, .size = 90, .color = L::petalColor}}))
        .at(2121, machine.addQi(10))
        .at(2123, effect.startShake(1, 1))
        .at(2168, effect.endShake())
        .at(2169, when(fighter.justHit("k17"), machine.opens(Slot::skill1, "砍技12"), machine.opens(Slot::zhao1, "Fate"),
                       machine.opens(Slot::bisha, "Highest")))
        .at(2172, machine.endAct())
        .at(2175, machine.idle());
    // The descent repeats until the fighter lands, which plays "Land".
    move("砍技12", 2176, M::sequence({{0, L::windUp()}, {4, L::upper()}, {30, L::dive()}}, {B("b11atm", 5, 28, 110, 90), F("b12atm", 30, 52, 100, 90)}))
        .enters("Fall", 2206)
        .at(2180, machine.movePercent(3, -0.3), machine.isApplyG(false), add("TT"))
        .at(2181, effect.startShake(2, 2))
        .during(2181, 2204, when(fighter.justHit("b11"), carry("XOXO")))
        .at(2206, machine.movePercent(3, 0.3), machine.setTouchFloor("Land", true))
        .during(2206, 2228, when(fighter.justHit("b12"), carry("XOXO")))
        .at(2229, machine.loop("Fall"));
    // Reached by touching the floor, as "Fall" otherwise loops from 2229 to 2206. Stopping the
    // movement here ends the slanting descent that "Fall" sets on its first frame.
    move("Land", 2230, M::sequence({{0, L::stomp()}, {8, L::stomp()}, {13, L::stance()}}, {F("b13atm", 0, 4, 150, 70)},
                                   {{.kind = K::Crack, .from = 0, .to = 13, .x = 50, .y = -5, .size = 140, .color = L::shadowColor}}))
        .at(2230, add("fugr"), add("rock"), effect.shake(0, 4), machine.stopMove())
        .at(2235, add("smoke"), effect.shake(1, 1))
        .at({2239, 2241}, machine.endAct())
        .at(2243, machine.idle());

    // Adds the stretches from frame 2244 on. They hold labels the chains above open, such as
    // "Shadow_Dash", "Fate" and "Highest", so those follow-ups depend on this call.
    laterMoves();
}

}  // namespace englishLabelFighter
