// The phasing fighter's movement and normal attacks: neutral, the guard's frame, the walk,
// the dash, the landing, the air attack, the attack chain "砍1" to "砍6" with the dash cut
// "砍技1", the throws, the intro, the win and the closing frames "开场2".
#include <initializer_list>
#include <string_view>
#include <utility>

#include "Mark.h"
#include "PhasingClip.h"
#include "PhasingClips.h"
#include "PhasingLook.h"
#include "GameSprites.h"
#include "rt/Sprite.h"
#include "rt/Unanswered.h"

namespace phasingFighter {

using kit::Slot;
using kit::Step;
using kit::unless;
using kit::when;
using C = PhasingClips;
using S = kit::MoveSketch;

// Frame numbers in `at` count along the whole clip, so shifting a move means shifting each of its
// steps. The single poses the engine holds sit far behind the moves, from 4018 on.
void PhasingClip::basicMoves() {
    const Step neutral = machine.idle();
    // An empty sprite used as an anchor: "砍2" carries a caught opponent to it by this name, 70
    // ahead of the fighter. Being placed on the whole timeline, it exists in whichever frame asks
    // for it.
    place(1, TOTAL_FRAMES, "move_mc", [] { return rt::make<rt::Sprite>(); }).at(70, -10);
    // Starts fully transparent, so the ring is there to be found but not seen. The ellipse runs
    // from -40 to 40 and from -7 to 7, which centres it on the fighter's feet.
    place(1, TOTAL_FRAMES, "xuhua_yes", [] {
        auto ring = rt::make<rt::Sprite>();
        ring->alpha = 0;
        ring->graphics.lineStyle(2, PhasingLook::veilColor, 0.9);
        ring->graphics.drawEllipse(-40, -7, 80, 14);
        return ring;
    });
    place(1, TOTAL_FRAMES, "xuhua_no", [] { return rt::make<rt::Sprite>(); });
    place(1, TOTAL_FRAMES, "xxx", [] { return rt::make<rt::Sprite>(); }).at(30, -20);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand()).held()
        .at(1, setUp());
    // The guard's end: the guard itself stands with the engine's held labels, as long as the
    // engine plays it (the walk follows frame 10).
    move("防御恢复", 10, M.guard()).held()
        .at(10, window(true), unless([this] { return veil.on()() || veil.cooling()(); }, effect.endShadow()));
    // Frame 22 goes back to the label on 11, so the walk repeats with a step effect on 12 and 19.
    // The phasing's `coolLabels` also names "走", so renaming the label means changing both.
    move("走", 11, M.walk())
        .at({12, 19}, effect.walk())
        .at(22, machine.loop("走"));
    // The run lasts from 24 to the stop on 29, and the supers open on its first frame, so the dash
    // can be cut into one at once. The last frames before 32 play without the dash.
    move("瞬步", 23, M.dash())
        .at(23, machine.addAttacker(C::unnnn, {.x = kit::offset(0), .y = kit::Axis{}}), effect.shake(5, 5))
        .at(24, effect.dash(), machine.dash(4), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER), effect.dash())
        .at(29, machine.dashStop())
        .at(32, neutral);
    // The get-up from lying, rising through the span; a landing from a jump enters where the
    // fighter already stands.
    move("击飞_起", 33, M.getUp()).enters("起身", 45).enters("落地", 62)
        .at(50, window(false), shadowByState())
        .at(65, shadowByState())
        .at(75, neutral);
    // Two small lifts, on 90 and 102, keep the fighter up during the attack. Each is preceded by
    // `setAirMove(true)` one frame earlier. Air follow-ups open on 108, six frames before the act
    // ends.
    move("跳砍", 76, M.leap(40, {S::hand("tk0atm", 6, 9, 90, 70)}))
        .at(89, machine.setAirMove(true))
        .at(90, machine.move(0, -3), machine.damping(0, 0.2))
        .at(101, machine.setAirMove(true))
        .at(102, machine.move(0, -5), machine.damping(0, 0.3))
        .at(108, machine.opens(Slot::skillAIR), machine.opens(Slot::bishaAIR))
        .at(114, machine.endAct())
        .at(117, neutral);
    // The engine's held frames, each as long as the engine plays it: "防御" on for 3 frames
    // past its first, "被打" for 7, "击飞_落" for 3.
    int frame = 4018;
    // Each label starts where the one before it ends. "起跳" is on 4018, "防御" takes 4022 to 4025,
    // "被打" 4026 to 4033 and "击飞_倒" 4040. Changing a count moves every later label, and the sum
    // must still leave room within `TOTAL_FRAMES`.
    for (const auto& [label, frames] : std::initializer_list<std::pair<const char*, int>>{
             {"起跳", 1}, {"跳", 1}, {"跳中", 1}, {"落", 1}, {"防御", 4}, {"被打", 8}, {"击飞", 1}, {"击飞_落", 4},
             {"击飞_弹", 1}, {"击飞_倒", 1}}) {
        // "落" is compared whole and not searched for, because "击飞_落" contains it too and must get
        // the hurt pose. "跳" is searched for, which catches "起跳", "跳" and "跳中".
        const bool air = std::string_view(label).find("跳") != std::string_view::npos || std::string_view(label) == "落";
        // The prefix covers the four flight labels. What matches neither test, here "防御", gets the
        // guard pose.
        const bool hurt = std::string_view(label).starts_with("击飞") || std::string_view(label) == "被打";
        move(label, frame, air ? M.air() : hurt ? M.hurt() : M.guard()).held();
        frame += frames;
    }
    // The counts above add up to 23, so this label lands on 4041 and has the frames up to 4045.
    move("失败", frame, M.lose()).held();
}

// The attack button threads these moves together: each opens the attack slot with the next label,
// from "砍1" on 130 through to "砍6" on 265. A move that is not continued reaches `endAct` and then
// neutral. "砍4" does not play straight through: 220 jumps back to "砍41" on 218, and this short
// loop lasts until the floor trigger set on 217 jumps to "砍42".
void PhasingClip::chainMoves() {
    // Steps used by several moves are built once and shared. `closed` and `open` come in pairs
    // around a strike, so the fighter cannot start phasing in the middle of it; a `closed` without
    // its `open` would carry the ban into the frames after.
    const Step neutral = machine.idle(), open = window(true), closed = window(false);
    const Step sw = launch(C::sw);
    const kit::Test launcher = [k11 = fighter.justHit("k11"), k10 = fighter.justHit("k10")] { return k11() || k10(); };

    // Box frames count from the start of the move, unlike those in `at`. "k1atm" runs from 5 to 8,
    // and 118 + 5 = 123 and 118 + 8 = 126 are the frames that close and reopen the phasing.
    move("砍1", 118, M.blow(20, {box.tip("k1atm", 5, 8)}))
        .at(118, launch(C::slj))
        .at(123, closed, machine.movePercent(0.3, 0), machine.dampingPercent(0.03, 0))
        .at(126, open, machine.dampingPercent(3, 0))
        .at(130, machine.opens(Slot::attack, "砍2"))
        .at(136, machine.endAct())
        .at(139, neutral);
    // A hit is looked for on both 148 and 149, and takes the opponent along to `move_mc`. The
    // release on 151 has no condition, so the carry ends there in any case. The strike's box, 7 to
    // 10, again matches the closed span from 147 to 150.
    move("砍2", 140, M.thrust(26, {box.tip("k2atm", 7, 10, 110, 60)}))
        .at(142, open, turn())
        .at(146, machine.movePercent(2, 0), machine.dampingPercent(0.03, 0), effect.dash())
        .at(147, closed)
        .at({148, 149}, when(fighter.justHit("k2"), machine.moveTarget({.followmc = "move_mc", .speed = 0})))
        .at(150, open, machine.dampingPercent(0.5, 0), effect.endShadow())
        .at(151, machine.release())
        .at(156, machine.opens(Slot::skill2, "砍3"), machine.opens(Slot::skill2), machine.opens(Slot::skill1, "砍技1"),
            machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::attack, "砍3"), machine.opens(Slot::bisha))
        .at(161, machine.endAct())
        .at(166, neutral);
    // Two hops: forward and up on 170 with the kick, then back and up on 178, from where the
    // shuriken is thrown on 180. `turn` runs before each hop, so the player can choose the side
    // both times. The exits on 186 include air moves, as the fighter is still off the ground.
    move("砍3", 167, M.leap(32, {box.foot("k3atm", 4, 7)}))
        .at(168, open, turn())
        .at(170, machine.movePercent(0.6, -0.6), machine.dampingPercent(0.03, 0.03))
        .at(171, closed)
        .at(174, open)
        .at(176, turn())
        .at(178, machine.movePercent(-0.6, -0.7), machine.dampingPercent(0.03, 0.04))
        .at(180, launch(C::dcmc), launch(C::dk))
        .at(186, machine.opens(Slot::bishaAIR), machine.opens(Slot::attack, "砍4"), machine.opens(Slot::skill2, "砍技2z"),
            machine.opens(Slot::zhao3, "招3"), machine.opens(Slot::skillAIR), machine.opens(Slot::dash))
        .at(191, machine.endAct())
        .at(199, neutral);
    // The dive "k4" falls until the landing "砍42" strikes "k41".
    move("砍4", 200, M.leap(41, {S::body("k4atm", 14, 17, 120, 120), box.around("k41atm", 21, 24, 180, 90, 30)}))
        .enters("砍41", 218).enters("砍42", 221)
        .at(200, fighter.setDirectToTarget())
        .at(201, open, sw)
        .at(202, turn())
        .at(209, kit::either(fighter.targetInRange({{-50, 175}}, {{-75, 75}}), fighter.moveToTarget(45, -100, true),
                             kit::seq(machine.movePercent(1.5, -0.7), machine.dampingPercent(0.01, 0.01))),
            fighter.setCross(true))
        .at(211, sw)
        .at(214, machine.movePercent(0.2, 1.5), machine.dampingPercent(0.02, 0), fighter.setCross(false))
        .at(215, closed)
        .at(216, effect.shake(4, 4))
        .at(217, machine.setTouchFloor("砍42", true))
        .at(220, machine.gotoAndPlay("砍41"))
        .at(221, machine.dampingPercent(0.5, 0.5), effect.shake(3, 3), sw, launch(C::hen))
        .at(222, open)
        .at(227, machine.opens(Slot::zhao2), machine.opens(Slot::attack, "砍5"), machine.opens(Slot::bishaSUPER, "MULTI"),
            machine.opens(Slot::skill1, "OOO"), machine.opens(Slot::bishaUP), machine.opens(Slot::bisha))
        .at(232, machine.endAct())
        .at(241, neutral);
    // "k11" launches into the wall crash.
    move("砍5", 242, M.thrust(38, {box.tip("k5atm", 4, 5, 100, 60), box.tip("k51atm", 9, 10, 110, 70), box.tip("k11atm", 13, 14, 120, 80)}))
        .at(246, open, turn())
        .at(248, effect.slowDown(0.2))
        .at(249, machine.movePercent(1.7, 0), machine.dampingPercent(0.1, 0), fighter.setCross(false), effect.dash())
        .at(252, effect.shake(5, 5), closed)
        .at(256, when(launcher, machine.dampingPercent(0.2, 0)))
        .at(259, when(launcher, open))
        .at(265, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::skill1), machine.opens(Slot::zhao1),
            machine.opens(Slot::jump), machine.opens(Slot::attack, "砍6"))
        .at(273, machine.endAct())
        .at(280, neutral);
    // Its last blow, "SAI04", stuns the opponent for the supers frame 305 opens.
    move("砍6", 281, M.blow(43, {box.around("kkbsatm", 6, 9, 200, 120), box.tip("k6atm", 14, 17, 120, 80),
                                  box.around("SAI04atm", 18, 21, 360, 200)}))
        .at(283, open, sw)
        .at(305, when(fighter.justHit("SAI04", true), machine.opens(Slot::bishaSUPER, "OMNIPUNCH"), machine.opens(Slot::bishaUP),
                      machine.opens(Slot::bisha)))
        .at(324, neutral);
    // The dash cut: "k10" launches into the wall crash, "k1P" higher.
    move("砍技1", 325, M.thrust(15, {box.tip("k10atm", 2, 4, 110, 70), box.tip("k1Patm", 5, 7, 120, 90)}))
        .at(325, machine.movePercent(1.65, 0), fighter.setCross(true))
        .at(328, machine.dampingPercent(0.1, 0))
        .at(330, machine.endAct())
        .at(340, neutral);
}

// Covers frames 1579 to 1940, which follow on from the supers. Unlike the chain, these moves open
// no slots, so the player cannot cut them into another move from here.
void PhasingClip::closingMoves() {
    const Step neutral = machine.idle();
    // Looks the sprite up when it runs, since the clip has no fighter yet while the timeline is
    // being built.
    const Step unhittable = [this] {
        kit::sprites::setHittable(selfMain(), false);
    };

    // The grab's box falls on about 1589 to 1592, so the fighter can still be hit while reaching
    // out. From 1598 phasing is closed and hits are turned off, and 1611 repeats both to hold them
    // for the rest of the throw.
    move("摔1", 1579, M.gather(72, {box.palms("sh1atm", 10, 13)}))
        .at(1580, window(true))
        .at({1598, 1611}, window(false), unhittable)
        .at(1648, machine.movePercent(0.7, 0), machine.dampingPercent(0.02, 0))
        .at(1651, neutral);
    // Has no box of its own: it is a slide that starts on 1664 and is braked five frames later.
    move("摔2", 1652, M.thrust(19))
        .at(1664, machine.movePercent(0.8, 0))
        .at(1669, machine.dampingPercent(0.2, 0))
        .at(1671, neutral);
    move("开场", 1672, M.intro())
        .at(1692, launch(C::sw))
        .at(1743, neutral);
    // The finisher's mark, unset until its first finish: unset reads as false.
    const kit::Test nearKnockOut = [this] {
        // Without a parent the answer is false, so the win falls back to bank 15.
        auto root = parent();
        return root && rt::getIfSet(*root, "isDie").toBool();
    };
    // The three phasing clips are taken out first, so none is left hanging in the win pose. If
    // `isDie` was set, bank 151 plays and the flag is cleared, so a later win uses bank 15 again.
    // The timeline stops on 1799 instead of going to neutral, which also keeps it from running
    // into "开场2" on the next frame.
    move("胜利", 1744, M.win())
        .at(1747, removeVeilClip(kit::Veil::COOL_DOWN))
        .at(1749, removeVeilClip(kit::Veil::HOLD))
        .at(1751, removeVeilClip(kit::Veil::WINDOW))
        .at(1753, kit::either(nearKnockOut, kit::seq(voices(151), isDie.set(false)), voices(15)))
        .at(1789, launch(C::sw))
        .at(1799, machine.stop());
    // Clears the phasing clips in the same order as the win, before the effect on 1830. What is
    // started is also ended: that effect on 1875, and the shake that begins there on 1925, ahead
    // of neutral on 1940.
    move("开场2", 1800, M.gather(140))
        .at(1813, removeVeilClip(kit::Veil::COOL_DOWN))
        .at(1815, removeVeilClip(kit::Veil::HOLD))
        .at(1817, removeVeilClip(kit::Veil::WINDOW))
        .at(1830, effect.bishaUnregistered(false, "苇禾"), effect.dash())
        .at(1875, effect.startShake(9, 0), effect.endBisha())
        .at(1925, effect.endShake())
        .at(1940, neutral);
}

}  // namespace phasingFighter
