/*
 * Lays out the fighter's movement, attack chain and closing spans on one long timeline, and
 * defines the small step builders that the skills and supers share. A move gives its label, first
 * frame and sketched art, then the steps to run on given frames. Control leaves a move when a step
 * returns to neutral or jumps to a label, or when a follow-up is taken from a slot opened on the
 * way. Frame numbers and labels are shared by all three groups of moves, so a shifted span must be
 * changed wherever it is named.
 */
#include "PinningClip.h"

#include "PinningChildren.h"
#include "PinningLook.h"
#include "rt/Sprite.h"

namespace pinningFighter {

using kit::Slot;
using L = PinningLook;
using S = kit::MoveSketch;

const kit::MoveSketch PinningClip::M{L::look(), L::sealColor};

// Returns a step that acts when its frame is reached, not when this is called. The trail lasts
// until endTrail, so the moves pair the two, as "砍1" does on 132 and 136.
kit::Step PinningClip::trail() const { return effect.shadow(255, 255, 0); }

kit::Step PinningClip::endTrail() const { return effect.endShadow(); }

kit::Step PinningClip::shine() const { return effect.shine(L::sparkColor); }

kit::Step PinningClip::gravity(bool on) const { return machine.isApplyG(on); }

// The last argument turns the fighter to the opponent; the super's drops call moveToTarget
// directly with false instead.
kit::Step PinningClip::placeAt(double px, double py) const { return fighter.moveToTarget(px, py, true); }

kit::Step PinningClip::launchHold() const { return machine.addAttacker(PinningChildren::hold, PinningChildren::holdLaunch); }

kit::Step PinningClip::launchTwin() const { return machine.addAttacker(PinningChildren::twin, PinningChildren::twinLaunch); }

// Looks the double up by the name it was launched under, so a renamed child keeps launch and test
// in step.
kit::Test PinningClip::twinPresent() const { return machine.hasAttacker(PinningChildren::twin.name); }

PinningClip::PinningClip() : CharacterClip(totalFrames, L::look().figure) {
    // Boxes are x, y, width, height with y growing downward: {0, -130, 140, 130} reaches from 130
    // above the feet to the ground, while "tkanmian" runs from 60 above to 140 below for use in
    // the air.
    rangeBoxes({{"kanmian", {0, -130, 140, 130}}, {"tkanmian", {0, -60, 140, 200}}, {"kj2mian", {0, -130, 300, 130}},
                {"zh3mian", {0, -130, 160, 130}}, {"shmian", {0, -130, 90, 130}}, {"bsmian", {0, -150, 400, 150}},
                {"cbsmian", {0, -150, 500, 150}}});
    basicMoves();
    skills();
    supers();
}

// Steps use frames of the whole timeline, but strikes inside a sketch count from 1 at the move's
// start: 7 to 10 in "砍1", begun on 126, means 132 to 135. The sketch length plus the start gives
// the frame after the art, here 146, where the move returns to neutral. Moves here that switch
// gravity off switch it on again in that same last step.
void PinningClip::basicMoves() {
    // Frame 1's script hands the attack setter no label, which matches none: the slot keeps
    // what the return to neutral opened.
    const kit::Step noLabel = [this] { machine.ref().call("setAttack", {std::string()}); };

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, noLabel);
    move("走", 9, M.walk())
        .at({14, 22}, effect.walk())
        .at(24, machine.loop("走"));
    move("起跳", 25, M.crouch());
    move("跳", 27, M.air());
    move("跳中", 29, M.air());
    move("落", 31, M.air());
    // Gravity stays off until two frames after the dash stops, so the dash runs level even in the
    // air.
    move("瞬步", 33, M.dash())
        .at(34, machine.dash(4), gravity(false), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER), trail())
        .at(39, machine.dashStop())
        .at(41, gravity(true), machine.idle());
    move("开场", 42, M.intro())
        .at(68, machine.idle());
    // Up beside the opponent's head, drifting back and up.
    move("砍技1", 69, M.leap(27, {S::hand("kj1atm", 13, 16, 110, 110)}))
        .at(74, gravity(false))
        .at(75, machine.addQi(5))
        .at(81, placeAt(-24, -24))
        .at(90, machine.move(-2, -2))
        .at(93, machine.opens(Slot::skillAIR), machine.opens(Slot::bishaAIR), machine.stopMove())
        .at(96, gravity(true), machine.idle());
    move("跳砍", 97, M.leap(19, {{.id = "tkatm", .from = 4, .to = 7, .w = 130, .h = 160, .joint = kit::Figure::Joint::Hip, .dx = 40, .dy = 50}}))
        .at(98, gravity(false))
        .at(99, machine.addQi(5))
        .at(100, shine())
        .at(116, gravity(true), machine.idle());
    // The chain: each step jumps along its facing and turns back to the opponent.
    move("砍1", 126, M.blow(20, {S::hand("k1atm", 7, 10, 100, 90)}))
        .at(132, trail())
        .at(134, machine.move(3, 0))
        .at(136, machine.stopMove(), endTrail())
        .at(137, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bisha),
            machine.opens(Slot::bishaSUPER))
        .at(146, machine.idle());
    // The turn must follow the jump: with the opponent 60 px ahead, a jump of 100 ends 40 px past
    // it, and only then does turning face the blow back at it. Both happen before the strike opens
    // on 154. The box is the same "k1atm" as in "砍1", so one attack row governs both.
    move("砍2", 147, M.blow(22, {S::hand("k1atm", 8, 11, 100, 90)}))
        .at(151, fighter.moveOnce(100, 0))
        .at(152, fighter.setDirectToTarget())
        .at(155, machine.move(3, 0), trail())
        .at(159, machine.stopMove(), endTrail())
        .at(160, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bisha),
            machine.opens(Slot::bishaSUPER))
        .at(169, machine.idle());
    move("砍3", 170, M.thrust(35, {S::body("k3atm", 7, 10, 150, 130)}))
        .at(171, gravity(false))
        .at(173, fighter.moveOnce(100, 0))
        .at(174, fighter.setDirectToTarget())
        .at(177, machine.move(18, 0), fighter.setCross(true), trail())
        .at(191, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::zhao2), machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER),
            machine.damping(0.5, 0))
        .at(197, fighter.setCross(false), endTrail())
        .at(198, machine.endAct())
        .at(205, gravity(true), machine.idle());
    // The double can be called from here only while none stands; with one present, "招1" would
    // recall it instead.
    move("砍4", 206, M.blow(35, {S::hand("k4atm", 8, 11, 120, 120)}))
        .at(207, gravity(false))
        .at(209, fighter.moveOnce(240, 0))
        .at({210, 213}, fighter.setDirectToTarget())
        .at(214, shine())
        .at(221, machine.opens(Slot::zhao3), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            kit::unless(twinPresent(), machine.opens(Slot::zhao1)))
        .at(228, machine.endAct(), machine.opens(Slot::dash))
        .at(241, gravity(true), machine.idle());

    // The closing spans: the contact follow-up of "砍技2", the engine's get-up and landing,
    // the two end poses, and the recall of the double.
    move("砍技22", 1425, M.thrust(19, {S::body("kj2atm", 3, 6, 150, 130)}))
        .at(1439, machine.movePercent(0.5, 0))
        .at(1444, machine.idle());
    // The second label lets playback enter on 1450, skipping the first five frames and still
    // reaching neutral on 1464.
    move("起身", 1445, M.getUp())
        .enters("击飞_起", 1450)
        .at(1464, machine.idle());
    move("落地", 1465, M.crouch())
        .at(1477, machine.idle());
    move("胜利", 1478, M.win())
        .at(1497, machine.stop());
    move("失败", 1498, M.lose())
        .at(1507, machine.stop());
    // The guard, stagger and knock-down poses, each as long as the engine holds it.
    heldHurtLabels(1508, 1528, M);
    // "招1" jumps here when the double is present. The double watches for this label while standing
    // and plays its vanishing span, so renaming it breaks the recall.
    move("收回分身", 1710, M.gather(18))
        .at(1723, machine.opens(Slot::dash))
        .at(1727, machine.idle());
}

}  // namespace pinningFighter
