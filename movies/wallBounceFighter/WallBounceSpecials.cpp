// The wall-bounce fighter's skills and specials, frames 269 to 639: the two grabs and
// their follow-ups (the up + attack one paying 20 gauge, which the skill lock guards), the
// clones, the shoulder rush, the shots from a back flip, the ground slam, the stun strike
// with its two follow-ups, and the counter stance with its counter blow.
#include "WallBounceClip.h"
#include "WallBounceClips.h"

namespace wallBounceFighter {

using C = WallBounceClips;
using kit::Slot;
using kit::when;

// Strike lists count frames from their move's first frame, while `.at` takes the clip's own:
// "kj1atm" at 14 to 17 in the move from 269 strikes on 283 to 286.
void WallBounceClip::specials() {
    // Shorthands for strikes of the preset size; one that needs its own calls `box.fist` with two
    // more numbers, as "kj2atm" does with 160 and 90.
    const auto fist = [](const char* id, int from, int to) { return box.fist(id, from, to); };
    const auto around = [](const char* id, int from, int to) { return box.around(id, from, to); };
    const kit::Step noGravity = machine.isApplyG(false);
    const kit::Shot shot{.x = kit::Speed{.start = 15, .hit = 1}, .y = kit::Speed{.start = 6}, .hold = 0, .hits = 1};
    // Copies the shared shot and swaps its whole vertical speed, so the three shots leave with the
    // same horizontal 15 but 6, 4 and 8 down, and spread.
    const auto shotAt = [shot](double down) {
        kit::Shot s = shot;
        s.y = kit::Speed{.start = down};
        return s;
    };

    // Frames | Script (one line a row of the table)
    move("砍技1", 269, M.thrust(29, {fist("kj1atm", 14, 17)}))
        .at(273, machine.addQi(3))
        .at(282, machine.movePercent(2, -2.2), machine.dampingPercent(0.05, 0.1), noGravity, add(C::step2), add(C::step))
        .at({284, 286}, when(fighter.justHit("kj1"), machine.gotoAndPlay("砍技12")), fighter.setCross(false))
        .at(287, machine.stopMove(), noGravity)
        .at(296, machine.endAct(), machine.isApplyG(true))
        .at(297, machine.idle());
    // The 20 gauge go on 300, before the box opens on 308, so a miss costs them too. The box
    // stands until 311, hence the second test on 313 for a hit that came after 309.
    move("砍技2", 298, M.thrust(28, {box.fist("kj2atm", 10, 13, 160, 90)}))
        .at(300, machine.addQi(-20))
        .at(309, when(fighter.justHit("kj2"), machine.gotoAndPlay("down you go")), fighter.setCross(false),
            machine.movePercent(3, -3.3), machine.dampingPercent(0.05, 0.1), noGravity, add(C::step2), add(C::step))
        .at(310, add(C::step2))
        .at(313, when(fighter.justHit("kj2"), machine.gotoAndPlay("down you go")), fighter.setCross(false))
        .at(314, machine.stopMove(), noGravity)
        .at(315, fighter.setCross(false))
        .at(324, machine.endAct(), machine.isApplyG(true))
        .at(325, machine.idle());
    // Reached by the hit test of "砍技1". The carry point changes on 330, two frames before the
    // strike opens on 332.
    move("砍技12", 326, M.leap(16, {around("kj12atm", 6, 9)}))
        .at(326, carry("kj200atm"), fighter.setCross(true), noGravity, effect.endShadow())
        .at(330, carry("kj300atm"), fighter.setCross(true), add(C::step4), add(C::step3))
        .at(338, fighter.setCross(false))
        .at(340, machine.endAct())
        .at(341, machine.idle());
    // The same follow-up for "砍技2", 16 frames later in the clip. Its `stopMove` ends the slide
    // begun on 309, because the jump leaves before the stop on 314.
    move("down you go", 342, M.leap(16, {around("kj22atm", 6, 9)}))
        .at(342, carry("kj200atm"), fighter.setCross(true), machine.stopMove(), noGravity, effect.endShadow())
        .at(346, carry("kj300atm"), fighter.setCross(true), add(C::step4), add(C::step3))
        .at(354, fighter.setCross(false))
        .at(356, machine.endAct())
        .at(357, machine.idle());
    // The move has no strike of its own; the two clones come five frames apart.
    move("分身", 358, M.gather(39))
        .at(365, machine.movePercent(0.5, 0))
        .at(371, machine.dampingPercent(0.1, 0))
        .at(376, machine.addAttacker(C::clone))
        .at(381, machine.addAttacker(C::clone2))
        .at(396, machine.idle());
    // The push on 421 precedes the strike (423 to 426) and the damping follows it on 427. The
    // slots on 444 open without a hit test, so a miss can be followed up too.
    move("冲肩", 397, M.thrust(62, {around("zh2atm", 26, 29)}))
        .at(417, machine.addQi(10))
        .at(421, machine.movePercent(1, 0))
        .at(427, machine.dampingPercent(0.05, 0))
        .at(444, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::dash))
        .at(452, machine.endAct())
        .at(458, machine.idle());
    // Forward and up first, a halt, then backward and up on the frame that fires all three shots.
    move("招1", 459, M.leap(32))
        .at(470, machine.addQi(5))
        .at(471, machine.movePercent(1.5, -1.5), machine.dampingPercent(0.05, 0.1), noGravity)
        .at(477, machine.stopMove(), noGravity)
        .at(480, add(C::riser))
        .at(482, machine.movePercent(-1, -1), machine.dampingPercent(0.05, 0.1), noGravity, machine.fire(C::shot1, shot),
            machine.fire(C::shot2, shotAt(4)), machine.fire(C::shot3, shotAt(8)))
        .at(485, machine.stopMove(), noGravity)
        .at(488, machine.endAct())
        .at(490, machine.idle());
    // The follow-up slots open on 500 whether or not the strike (495 to 498) landed.
    move("招200", 491, M.blow(28, {around("zh2atm", 4, 7)}))
        .at(492, machine.addQi(8))
        .at(496, add(C::ground), add(C::ground2))
        .at(500, machine.opens(Slot::zhao1), machine.opens(Slot::zhao2), machine.opens(Slot::skill2))
        .at(504, machine.endAct())
        .at(518, machine.idle());
    // The last frame, 539, jumps either way, so play does not run on into "招22" by itself.
    move("招2", 519, M.thrust(21, {box.fist("zh5atm", 6, 9, 220, 100)}))
        .at(527, machine.addQi(5))
        .at(530, when(fighter.justHit("zh5"), carry("zh100atm")))
        .at(532, machine.opens(Slot::bishaUP))
        .at(539, either(fighter.justHit("zh5"), kit::seq(machine.gotoAndPlay("招22"), carry("zh100atm")), machine.gotoAndPlay("招20")));
    // Repeats the carry on its second frame, then branches on "zh5" once more on its last.
    move("招22", 540, M.blow(5, {around("zh52atm", 1, 3)}))
        .at(541, carry("zh100atm"))
        .at(542, [] {})
        .at(544, either(fighter.justHit("zh5"), kit::seq(machine.gotoAndPlay("招23"), carry("zh100atm")), machine.gotoAndPlay("招20")));
    move("招23", 545, M.thrust(12))
        .at(546, machine.endAct())
        .at(556, machine.idle());
    // The miss branch: the act ends 13 frames in, against one frame in "招23".
    move("招20", 557, M.stand())
        .at(570, machine.endAct())
        .at(572, machine.idle());
    // The counter is armed on 576, so the first three frames of the stance do not answer a blow
    // with "招31".
    move("招3", 573, M.guard())
        .at(574, machine.addQi(1))
        .at(576, machine.setHurtAction("招31"))
        .at(606, machine.endAct())
        .at(613, machine.idle());
    // Entered through the hurt action set in "招3". The strike opens on 618, the frame that ends
    // the close-up.
    move("招31", 614, M.blow(26, {around("zh3atm", 4, 7)}))
        .at(614, effect.bisha(false), stageShown(), view.zoom(2.5), machine.movePercent(0.5, 0), machine.dampingPercent(0.1, 0))
        .at(618, effect.endBisha())
        .at(619, add(C::hits2), add(C::hits4))
        .at(620, machine.stopMove())
        .at(637, machine.endAct())
        .at(639, machine.idle());
}

}  // namespace wallBounceFighter
