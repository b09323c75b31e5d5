/*
 * Lays out the giant's moves as a table of frames and steps, while watches beside it hold the
 * fighter's place, slots and zoom against whatever the moves do. Frame 1 measures the stage and
 * starts the holding; the win releases it. The life watch joins in with the super move and sends
 * the fighter to its long stun at half life.
 */
#include "WardenClip.h"

#include <cmath>

#include "AllyRoot.h"
#include "GameSprites.h"
#include "GiantFormLook.h"
#include "RisingSpikeClip.h"
#include "SpikeClip.h"
#include "rt/Random.h"

namespace giantFormFighter {

using kit::Mark;
using kit::Slot;
using kit::when;

namespace {

const kit::Child jcmc = kit::child<RisingSpikeClip>("jcmc", std::string("k1"));
const kit::Child jc2mc = kit::child<RisingSpikeClip>("jc2mc", std::string("k2"));
// The four ids cover both sides at both times: one box in front and one behind on frames 3 to 6,
// and the same pair again on 10 to 13.
const kit::Child ringSpikes = kit::child<SpikeClip>("周身尖刺mc", std::vector<std::string>{"zh1", "zh11", "zh12", "zh122"});
const kit::Launch underTarget{.x = kit::following(0), .y = kit::offset(0), .gravity = false};
const kit::Launch still{.gravity = false};

}  // namespace

WardenClip::WardenClip() : GiantFormClip(MOVES + STANDARD_POSES, GiantFormLook::warden().figure) {
    const kit::MoveSketch M{GiantFormLook::warden(), GiantFormLook::magmaColor};
    rangeBoxes({{"kanmian", {-60, -260, 320, 260}}, {"kjmian", {-200, -260, 600, 260}}, {"zh1mian", {-200, -260, 500, 260}}});
    // Each ally stands on the timeline for a single frame, so its summon in the table has to run
    // on that same frame and use the same name.
    place(179, 179, "old1", [] { return std::make_shared<AllyRoot>(true); }).at(-5, 0);
    place(211, 211, "old2", [] { return std::make_shared<AllyRoot>(false); }).at(-5, 0);
    const kit::Test opponentQi = [this] {
        auto opponent = kit::sprites::asFighter(kit::sprites::of(fighter.targetSprite));
        return opponent && opponent->get("qi").toNumber() >= 50;
    };
    const kit::Step armour = kit::seq(machine.setSteelBody(true, true), effect.endGlow());

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, noMoving.start(), kit::fight::shineLimit(2), armour, attackerType.start(), stageBounds(), fixedPlace.start(), lens.start(),
            armour, steelUnfreeze.start());
    move("走", 13, M.walk())
        .at({13, 21}, effect.walk())
        .at(24, machine.loop("走"));
    move("落地", 25, M.crouch())
        .at(59, machine.idle());
    move("砍1", 60, M.blow(52))
        .at(65, machine.addQi(5), machine.addAttacker(jcmc, underTarget))
        .at(97, machine.opens(Slot::attack, "砍2"))
        .at(111, machine.idle());
    move("砍2", 112, M.blow(42))
        .at(113, machine.addQi(10), machine.addAttacker(jc2mc, underTarget))
        .at(153, machine.idle());
    // Frame 162 has to test before 163 goes idle: with 50 qi or more on the opponent the move goes
    // on to a summon, with less, or with no fighter there, it ends.
    move("砍技1", 154, M.gather(10))
        .at(162, when(opponentQi, machine.gotoAndPlay("砍技10")))
        .at(163, machine.idle());
    // The draw must come before its test within the frame. A random 0.3 gives 0.6, rounded up to
    // 1, and the move plays on to the first ally; 0.7 gives 1.4, then 2, and jumps to the second.
    move("砍技10", 164, M.gather(31))
        .at(164, [this] { a = std::ceil(rt::random() * 2); }, when(a.is(2), machine.gotoAndPlay("砍技12")))
        .at(179, first.summon("old1"))
        .at(194, machine.idle());
    move("砍技12", 195, M.gather(31))
        .at(211, second.summon("old2"))
        .at(225, machine.idle());
    move("砍技2", 226, M.gather(45))
        .at(228, machine.addQi(10))
        .at(238, machine.addAttacker(ringSpikes, still))
        .at(270, machine.idle());
    move("长时间僵直", 271, M.hurt())
        .at(282, armour, hpCheck.stop())
        .at(377, machine.idle());
    move("招1", 378, M.blow(15))
        .at(392, machine.idle());
    move("开场", 393, M.intro())
        .at(464, machine.idle());
    move("招2", 465, M.blow(20))
        .at(484, machine.idle());
    move("必杀", 485, M.gather(43))
        .at(496, hpCheck.start(), effect.endBisha(), [this] {
            if (auto own = ownFighter()) own->x(centerX);
        })
        .during(508, 515, effect.shine(), effect.shake(5, 5))
        .at(509, [this] {
            if (auto target = fighter.target.resolve()) target->set("visible", true);
        })
        .at({524, 525, 526, 527}, machine.idle());
    move("胜利", 528, M.win())
        .at(582, lens.stop(), steelUnfreeze.stop(), noMoving.stop(), fixedPlace.stop())
        .at(652, machine.stop());
    move("失败", 653, M.lose())
        .at(674, machine.stop());
    // The poses begin on frame 675, right after the last move, and take up the frames the
    // constructor added to MOVES.
    standardPoses(MOVES + 1, M);
}

// Frame 1 runs this before it starts fixedPlace, so the centre is known when the holding begins.
// Sides at 0 and 800 give 400; with no stage the fields keep their values.
kit::Step WardenClip::stageBounds() {
    return [this] {
        // Before the clip stands on a fight screen there is no stage to measure.
        const auto sides = kit::fight::stageSides();
        if (!sides) return;
        left = (*sides)[0];
        right = (*sides)[1];
        centerX = (left + right) / 2;
    };
}

void WardenClip::cannotMove() {
    if (!machine.ref().resolve()) return;
    // Closed anew on each stage frame, so a move cannot keep one of these slots open. Attack is
    // not among them, which lets 砍1 lead into 砍2.
    for (Slot s : {Slot::defense, Slot::moveLeft, Slot::moveRight, Slot::jump, Slot::jumpDown, Slot::dash}) machine.closes(s)();
    machine.action.put("touchFloor", nullptr);
    machine.action.put("hurtAction", nullptr);
    machine.setAirMove(false)();
}

void WardenClip::keepCentred() {
    if (auto own = ownFighter()) own->x(centerX);
}

void WardenClip::checkHp() {
    auto own = ownFighter();
    // Exactly half counts too: 500 of 1000 HP sends the fighter to the stun.
    if (own && kit::sprites::hp(own) <= kit::sprites::hpMax(own) / 2) machine.gotoAndPlay("长时间僵直")();
}

}  // namespace giantFormFighter
