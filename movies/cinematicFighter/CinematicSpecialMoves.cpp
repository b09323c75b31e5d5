// The special moves of frames 656 to 833: the ground blast, the counter stance with its
// strike and follow-up, the rush and the teleport flurry it leads into.
#include "CinematicClip.h"
#include "CinematicEffects.h"
#include "CinematicSpecialArt.h"
#include "rt/Sprite.h"

namespace cinematicFighter {

using kit::Slot;
using A = CinematicSpecialArt;

namespace {

const kit::Child& fx(const char* name) { return CinematicEffects::clip(name); }

}  // namespace

// Rows are keyed by absolute frames of the character clip, while the art counts from the move's
// own first frame, so shifting a move means shifting its rows and any child placed over it as
// well.
void CinematicClip::specialMoves() {
    const kit::Launch still{.gravity = false};
    const auto cools = [this, still](Slot slot) { return machine.addAttacker(coolDown(slot), still); };
    // The counter stance's price: exactly none plays the reflection; a fractional stock
    // passes the test and, below 10, pays nothing.
    const kit::Test noQi = [this] {
        // Asked when frame 686 plays, not when the table is built. Without an own fighter it
        // answers false, which takes the paying branch and not the reflection.
        auto self = own();
        return self && self->get("qi").toNumber() == 0;
    };
    // This jump goes through the clip's own gotoAndPlay, unlike the other jumps here, which go
    // through the machine. The label is written again in jumpsTo and in the move below, so the
    // three change together.
    const kit::Step flurry = [this] { gotoAndPlay(rt::Value("招32")); };
    jumpsTo("招32");
    // The carry point has to span both the strike, which pins the opponent to it on 721, and the
    // follow-up, which runs to 747.
    place(721, 747, "setPoint", [] { return std::make_shared<rt::Sprite>(); }).at(90, -30);

    // Frames | Script (one line a row of the table)
    move("招1", 656, A::groundBlast())
        .at(661, effect.shine(),
            kit::either(fighter.targetInRange(std::array<double, 2>{0, 300}),
                        machine.addAttacker(fx("blastNear"), {.x = kit::atTarget(-8), .gravity = false}),
                        machine.addAttacker("blast", still)),
            machine.addAttacker(fx("light"), still))
        .at(663, machine.opens(Slot::attack, "瞬步击飞2"), machine.opens(Slot::skill1), machine.opens(Slot::zhao2, "hid_su3"),
            machine.opens(Slot::zhao3, "hid_wu3"), machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER))
        .at(675, machine.endAct(), cools(Slot::zhao1))
        .at(677, machine.idle());
    // The reflection branch leaves on 686, two frames before the hurt action is set, so a stance
    // that starts with no qi never arms the counter strike.
    move("招2", 680, A::counterStance())
        .at(686, machine.endAct(), kit::either(noQi, machine.gotoAndPlay("reflection"), ownQi(10)))
        .at(687, machine.isApplyG(false), fighter.speed(4), machine.movePercent(0, -1), machine.dampingPercent(0, 0.1))
        .at(688, machine.opens(Slot::attack, "瞬步击飞2"), machine.opens(Slot::bishaAIR), machine.setHurtAction("招22"))
        .at(713, cools(Slot::zhao2))
        .at(715, machine.idle());
    // The hit box "zh2" is asked twice: on 721 to take hold of the opponent, and on 732 to choose
    // between the follow-up, which starts on the very next frame, and idle.
    move("招22", 717, A::counterStrike())
        .at(719, hitsUp(true), machine.isApplyG(false), fighter.setDirectToTarget(), effect.shine())
        .at(721, kit::when(fighter.justHit("zh2"), machine.moveTarget({.followmc = "setPoint"})))
        .at(730, hitsUp(false))
        .at(732, kit::either(fighter.justHit("zh2"), machine.gotoAndPlay("招23"), machine.idle()));
    move("招23", 733, A::counterFollowUp())
        .at(733, machine.isApplyG(false), machine.movePercent(1, 0), machine.dampingPercent(0.1, 0))
        .at(736, machine.addQi(5), closeUp(), effect.shake(0, 5), machine.addAttacker(fx("hitEfx"), still))
        .at(742, effect.endBisha())
        .at(747, machine.idle());
    // A hit by "zh3" leaves for the flurry on 765, so the cooldown row on 781 is reached only when
    // the rush runs on without that jump.
    move("招3", 749, A::rush())
        .at(751, setText("selectedDirect", std::nullopt))
        .at(757, machine.opens(Slot::zhao1, "招vorn1"))
        .at(760, machine.endAct())
        .at(762, machine.movePercent(0.7, 0), machine.dampingPercent(0.1, 0), machine.addAttacker(fx("smoke"), still))
        .at(765, kit::when(fighter.justHit("zh3", true), flurry))
        .at(772, machine.addAttacker(fx("vanishSmoke"), still))
        .at(781, cools(Slot::zhao3))
        .at(783, machine.idle());
    // Input is held off from 786 and given back on 832 in the same row as idle; the blur is
    // likewise paired, 786 with 792. A row that jumps out between them would have to undo both
    // itself.
    move("招32", 785, A::flurry())
        .at(786, EnableAction(false), machine.isApplyG(false), effect.shake(3, 0), blurOn(), machine.addAttacker(fx("tp"), still),
            machine.addAttacker(stopEnemy(), still), machine.addAttacker(fx("afterImage"), still))
        .at(787, fighter.moveToTarget(30, 0, false))
        .at(792, blurOff())
        .at(803, fighter.setDirectToTarget(), machine.movePercent(1, 0), machine.dampingPercent(0.1, 0))
        .at(807, machine.addQi(5), closeUp(), effect.shake(8, 0), machine.addAttacker(fx("hitEfx"), still),
            machine.addAttacker(fx("tp"), still))
        .at(817, machine.movePercent(1.5, 0))
        .at(820, machine.addQi(5), view.zoom(3.5), effect.shake(8, 0), machine.addAttacker(fx("hitEfx"), still),
            machine.addAttacker(fx("smoke1"), still))
        .at(821, machine.stopMove())
        .at(823, HitTheWall("zh35"))
        .at(825, effect.endBisha())
        .at(832, EnableAction(true), machine.idle());
}

}  // namespace cinematicFighter
