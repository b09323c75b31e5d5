/*
 * Lays out the timeline of the first form as a table of moves, each with its first frame, its
 * sketch and the steps run on its frames. Playback goes forward inside a move until a step returns
 * to neutral, changes form, jumps to a label or stops. Moves connect through the slots that their
 * frames open and through two numbers kept on the root: `cbslop`, charged by some attacks and read
 * by the ultimate, and `kaichang`, which tells the watch whether the intro has played.
 */
#include "BoyanFirstClip.h"

#include "BoyanChildren.h"
#include "BoyanLook.h"
#include "BoyanOverlay.h"

namespace threeFormAtmFighter {

using kit::Slot;
using kit::when;
using C = BoyanChildren;
using L = BoyanLook;
using S = kit::MoveSketch;

// The root fields, the screen calls and the watch are constructed before this body runs, so its
// steps may refer to them. The sketch lengths tile the timeline: a move of 21 frames on 148 is
// followed by one on 169, so lengthening a move means shifting all later frame numbers.
BoyanFirstClip::BoyanFirstClip() : BoyanClip(lastMoveFrame + engineLabelFrames, L::warden(), L::amberColor) {
    // Frames | Script (one line a row of the table)
    standWalkDash(false, 0, 0, 0, kc.start());
    move("蓄势", 55, M.gather(38))
        .at(87, launch(C::zh3333))
        .at(92, machine.idle());
    jumpAttack(119, 122, true);
    move("跳招", 123, M.leap(25))
        .at(129, machine.setAirMove(true))
        .at(132, machine.move(4, -3), machine.damping(0.3, 0.3), launch(C::zh3333))
        .at(144, machine.endAct())
        .at(147, machine.idle());
    // The chain runs through the attack slot: frame 158 opens it for "砍2", 179 for "砍3", 203 for
    // "砍4" and 241 for "砍5". A move whose slots are not used plays on to its own idle step.
    move("砍1", 148, M.blow(21, {S::hand("k1atm", 4, 7, 110, 70)}))
        .at(152, machine.move(0.25, 0), machine.damping(0.01, 0))
        .at(158, machine.opens(Slot::attack, "砍2"))
        .at(164, machine.endAct())
        .at(168, machine.idle());
    move("砍2", 169, M.blow(23, {S::hand("k2atm", 4, 7, 110, 70)}))
        .at(173, machine.movePercent(0.45, 0), machine.dampingPercent(0.02, 0))
        .at(179, machine.opens(Slot::skill2), machine.opens(Slot::attack, "砍3"))
        .at(188, machine.endAct())
        .at(191, machine.idle());
    move("砍3", 192, M.blow(25, {S::hand("k3atm", 2, 5, 90, 70)}))
        .at(194, machine.movePercent(0.6, 0), machine.dampingPercent(0.02, 0))
        .at(203, machine.opens(Slot::bishaSUPER), machine.opens(Slot::bishaUP), machine.opens(Slot::bisha),
            machine.opens(Slot::attack, "砍4"), machine.opens(Slot::zhao2), machine.opens(Slot::dash))
        .at(212, machine.endAct())
        .at(216, machine.idle());
    move("砍4", 217, M.blow(36, {S::hand("k4atm", 15, 18, 100, 80)}))
        .at(228, fighter.setDirectToTarget())
        .at(232, machine.movePercent(0.5, 0), machine.dampingPercent(0.05, 0))
        .at(241, machine.opens(Slot::zhao1), machine.opens(Slot::skill1), machine.opens(Slot::attack, "砍5"))
        .at(247, machine.endAct())
        .at(252, machine.idle());
    move("砍5", 253, M.thrust(32, {S::body("k5atm", 4, 7, 200, 120)}))
        .at(257, cbslop.add(1), machine.movePercent(0.3, 0), machine.dampingPercent(0.05, 0))
        .at(275, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::zhao1), machine.opens(Slot::jump))
        .at(282, machine.endAct())
        .at(284, machine.idle());
    // The armoured rush and the dash strike.
    move("砍技2", 285, M.thrust(27, {S::body("kj1atm", 6, 9, 200, 120)}))
        .at(285, machine.addQi(5), machine.setSteelBody(true), cbslop.add(1), machine.setSteelBody(true, false))
        .at(291, machine.movePercent(0.3, 0), machine.dampingPercent(0.05, 0), machine.setSteelBody(false, false))
        .at(293, effect.dash())
        .at(307, machine.endAct())
        .at(311, machine.idle());
    // This skill sets the count to 1 whatever it was, while other moves add to it. One use each of
    // "砍5", "砍技2", "招3" and "摔2" after it gives 1 + 4 = 5, the value the ultimate tests; a further
    // one makes 6 and misses it. The test stands on 655, a frame before the ultimate opens its
    // super screen on 656, so the jump to the lamps leaves before that screen is open.
    move("砍技1", 312, M.thrust(27, {S::body("kj1atm", 6, 9, 200, 120)}))
        .at(316, cbslop.set(1))
        .at(317, machine.addQi(5), machine.movePercent(1.5, 0), machine.dampingPercent(0.05, 0), effect.shadow(0, 0, 0),
            effect.dash())
        .at(322, machine.dampingPercent(0.1, 0))
        .at(329, machine.opens(Slot::zhao2), machine.opens(Slot::zhao3))
        .at(334, machine.endAct())
        .at(338, machine.idle());
    // The count goes back to 0 on 340, ten frames before the shot, so a use cut short in between
    // still spends the charges.
    move("招1", 339, M.gather(27))
        .at(340, cbslop.set(0))
        .at(341, machine.addQi(5))
        .at(348, effect.shine())
        .at(350, shoot())
        .at(355, machine.opens(Slot::zhao2), machine.opens(Slot::skill1))
        .at(360, machine.endAct())
        .at(365, machine.idle());
    // The switch: on to the ram (root frame 3).
    move("招2", 366, M.blow(15, {S::body("zh2atm", 4, 7, 260, 140)}))
        .at(372, launch(C::fff))
        .at(379, machine.endAct())
        .at(380, toForm(3));
    move("招3", 381, M.leap(23))
        .at(383, cbslop.add(1))
        .at(384, machine.addQi(5))
        .at(387, launch(C::zh3333))
        .at(393, machine.opens(Slot::jump), machine.opens(Slot::skill2))
        .at(403, machine.idle());
    move("摔1", 404, M.thrust(31, {S::hand("sh1atm", 2, 5), S::body("sh12atm", 18, 21)}))
        .at(419, machine.addQi(5))
        .at(423, fighter.setCross(true))
        .at(434, machine.idle());
    move("摔2", 435, M.thrust(33, {S::hand("sh1atm", 2, 5), S::body("sh22atm", 20, 23)}))
        .at(439, cbslop.add(1))
        .at(440, machine.addQi(10))
        .at(467, machine.idle());
    // The super: its strike is sent after the opponent only when "bs" landed (or was guarded),
    // and strikes with "bs" again: two blows of the id in one use.
    repeats("bsatm", 2);
    // The test on 542 comes after the sketch's own "bsatm" box has ended, so its result is known
    // by then. The child then starts at the target and brings its own box of that id, the second
    // of the two blows declared above.
    move("必杀", 468, M.gather(87, {S::body("bsatm", 60, 63, 160, 130)}))
        .at(476, effect.bisha(false, "boyan1"))
        .at(512, effect.endBisha(), effect.shine(0xFF0000))
        .at(542, when(fighter.justHit("bs", true),
                      machine.addAttacker(C::bsbsbs, {.x = kit::Axis{.moveToTarget = true}, .gravity = false})))
        .at(546, machine.endAct())
        .at(554, machine.idle());
    // The holding clip is sent on 603, one frame after the super screen is closed.
    move("上必杀", 555, M.gather(64))
        .at(588, effect.bisha(false, "boyan2"))
        .at(602, effect.endBisha())
        .at(603, launch(C::WImc))
        .at(615, machine.endAct())
        .at(618, machine.idle());
    // The air super dives (637 to 642, again and again) until the floor plays "空中必杀2",
    // where it strikes once as it lands.
    move("空中必杀", 619, M.leap(35, {S::body("kbsatm", 24, 27, 220, 150)}))
        .enters("空中必杀1", 637)
        .enters("空中必杀2", 643)
        .at(627, effect.bisha(false, "boyan1"))
        .at(636, effect.endBisha(), effect.dash())
        .at(637, machine.movePercent(2, 1), machine.setTouchFloor("空中必杀2", true))
        .at(642, machine.gotoAndPlay("空中必杀1"))
        .at(643, machine.dampingPercent(1, 1), effect.dash(), launch(C::fff))
        .at(651, machine.endAct())
        .at(653, machine.idle());
    // The ultimate, unless five charges stand: then the warning lamps. Its staggering "cbs"
    // comes first, the knock-down "cbs1" after it.
    move("超必杀", 654, M.gather(136, {S::body("cbsatm", 80, 83, 220, 160), S::body("cbs1atm", 90, 93, 220, 160)}))
        .at(655, when(cbslop.is(5), machine.gotoAndPlay("警灯闪光")))
        .at(656, effect.bisha(true, "boyan3"))
        .at(675, effect.slowDown(0.5))
        .at(732, effect.endBisha())
        .at(734, effect.slowDown(0.5), effect.dash(), effect.shine(), effect.shake(3, 4))
        .at(776, machine.endAct())
        .at(789, machine.idle());
    // The warning lamps: a super screen opened and closed at once, the camera alone on the
    // fighter at zoom 4 until the closing on 866 gives it back.
    move("警灯闪光", 790, M.gather(218, {S::body("ccbsatm", 40, 43, 200, 160), S::body("ccbs1atm", 180, 183, 220, 170)}))
        .at(790, effect.bishaUnregistered(true, "0"))
        .at(791, effect.endBisha())
        .at(792, view.focusSelf(4))
        .at(824, screen.show("jj", BoyanOverlay::make(BoyanOverlay::Picture::Lamps)))
        .at(866, effect.endBisha())
        .at(998, machine.endAct())
        .at(1007, machine.idle());
    move("挑衅", 1008, M.gather(94))
        .at(1101, machine.idle());
    move("回身", 1102, M.dash())
        .at(1113, machine.idle());
    // The label the watch uses is on 1115, not on the move's first frame, so a forced intro starts
    // on the frame that shows the overlay. `kaichang` becomes 1 on 1116, and from then on the
    // watch leaves the clip alone.
    move("开场", 1114, M.intro())
        .enters("kaichang", 1115)
        .at(1115, screen.show("cc", BoyanOverlay::make(BoyanOverlay::Picture::Intro)))
        .at(1116, kaichang.set(1))
        .at(1193, machine.idle());
    // The win and the lose stop on their last frames instead of going back to neutral, which holds
    // the final pose.
    move("胜利", 1194, M.win())
        .at(1259, machine.stop());
    move("失败", 1260, M.lose())
        .at(1301, machine.stop());
    // The engine's labels begin on 1302, right after the last move. A move added at the end has to
    // raise `lastMoveFrame`, which also sizes the clip.
    engineLabels(lastMoveFrame + 1, M);
}

void BoyanFirstClip::forceIntro() {
    // Off its root (a form switch, the fight's end) the clip does nothing.
    if (!parent()) return;
    // `gotoAndPlay` builds a step and the second pair of parentheses runs it at once; in the table
    // above, steps are only stored for their frames.
    if (kaichang.value() == 0) machine.gotoAndPlay("kaichang")();
}

}  // namespace threeFormAtmFighter
