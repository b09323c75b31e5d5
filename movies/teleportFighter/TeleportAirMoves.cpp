// The teleport fighter's air skills of frames 105 to 221: "跳招" springs back and up
// throwing one kunai and may teleport onto it ("跳招掣星印"); with the root's `qh` at 1 it
// turns into "跳招强化", which throws a fan of three and teleports onto each in turn, a
// trail drawn to each ("跳招强化掣星印").
#include "AimedKunaiClip.h"
#include "TeleportClip.h"
#include "TeleportMoves.h"

namespace teleportFighter {

using kit::Slot;
using kit::when;
using A = TeleportMoves;

// Makes the kunai and flashes first, as values the move tables below share, then declares the
// moves in frame order. A kunai's name ties its throw to its teleport: `teleport` takes the same
// name the child was given here.
void TeleportClip::airMoves() {
    const kit::Child single = kit::child<AimedKunaiClip>("kukunaimc", Aim{.speed = 35, .offset = -3, .min = 30, .max = 70,
                                                                          .hitId = "kunai", .crossMapOn = 5}).at(30, -70);
    const kit::Child fan1 = kit::child<AimedKunaiClip>("kuspkunaimc1", Aim{.speed = 30, .offset = 0, .group = true}).at(30, -70);
    // The fan opens by angle and speed: an aim of 45 gives 45 at speed 30, 55 at 20 and 35 at 15.
    // `shifted` on the outer two keeps them 10 degrees off the first when the aim is out of range.
    const kit::Child fan2 = kit::child<AimedKunaiClip>("kuspkunaimc2", Aim{.speed = 20, .offset = 10, .shifted = true, .group = true}).at(30, -70);
    const kit::Child fan3 = kit::child<AimedKunaiClip>("kuspkunaimc3", Aim{.speed = 15, .offset = -10, .shifted = true, .group = true}).at(30, -70);
    // These frames must match those on which "跳招强化掣星印" adds the trail; each names the kunai
    // teleported to on the frame after.
    const kit::Child trail = trailTo({{187, "kuspkunaimc3"}, {193, "kuspkunaimc2"}, {202, "kuspkunaimc1"}});
    const kit::Child flash = throwFlash(), away = departure(), here = arrival();
    // Tests for the 20 energy but does not spend it; the move it leads to does that on its second
    // frame. Either air slot will do.
    const auto offer = [this](const char* follow) {
        return when(hasEnergy(20), machine.opens(Slot::skillAIR, follow), machine.opens(Slot::attackAIR, follow));
    };

    // The fan's three kunai strike with one hit, each once.
    repeats("kusp", 3);

    // Frames | Script (one line a row of the table)
    move("跳招", 105, A::airThrow()).enters("跳砍纽跳招", 111)
        .at(111, when(qh.is(1), machine.gotoAndPlay("跳招强化")))
        .at(112, machine.isApplyG(false), machine.addQi(5), keysTurn())
        .at(114, voice(20, moveVoices(), 0.8))
        .at(117, machine.move(-12, -6), machine.damping(0.4, 0.4), machine.addAttacker(flash, still), machine.addAttacker(single, still))
        .during(118, 126, offer("跳招掣星印"), when(computer(), when(fighter.justHit("kunai"), machine.gotoAndPlay("跳招掣星印"))))
        .at(127, machine.isApplyG(true))
        .at(133, machine.idle());
    // Frame 139 goes to the kunai by name, then frame 140 holds the fighter in the air, turns it
    // to its target and opens "砍5". Reaching the floor after frame 142 leads to the landing move;
    // otherwise frame 145 ends the move before the landing's frames begin.
    move("跳招掣星印", 134, A::blink())
        .at(135, useEnergy(20), machine.addAttacker(away, still))
        .at(139, teleport("kukunaimc"))
        .at(140, machine.opens(Slot::attack, "砍5"), machine.opens(Slot::zhao2, "砍5"), machine.isApplyG(false), machine.move(0, 1), machine.addAttacker(here, still), fighter.setDirectToTarget())
        .at(142, machine.setTouchFloor("跳招掣星印落地"))
        .at(145, machine.idle());
    // The window for 招1 opens four frames before the move goes idle.
    move("跳招掣星印落地", 146, A::landing())
        .at(148, machine.opens(Slot::zhao1))
        .at(152, machine.idle());
    // Setting `qh` back to 0 on frame 159 uses the strengthening up, so the next "跳招" is the plain
    // one unless `qh` is set again. The follow-up is offered on frame 166, right after the throw,
    // and a computer with 20 energy takes it at once, without waiting for a hit as it does in
    // "跳招".
    move("跳招强化", 153, A::airThrow())
        .at(159, machine.isApplyG(false), keysTurn(), qh.set(0), machine.addQi(5))
        .at(162, voice(20, moveVoices(), 0.8))
        .at(164, machine.addAttacker(flash, still))
        .at(165, machine.move(-12, -6), machine.damping(0.4, 0.4), machine.addAttacker(fan2, still), machine.addAttacker(fan1, still),
            machine.addAttacker(fan3, still))
        .at(166, when(hasEnergy(20), machine.opens(Slot::skillAIR, "跳招强化掣星印"), when(computer(), machine.gotoAndPlay("跳招强化掣星印"))))
        .at(173, machine.isApplyG(true))
        .at(181, machine.idle());
    // The 20 energy is paid once for all three teleports, which go from the slowest kunai (15) to
    // the fastest (30). Each adds the trail on the frame before its teleport and the arrival on
    // the frame after, where the fighter turns to its target again. No idle comes before frame
    // 221, so a fighter that has not touched the floor runs on into the landing part from frame
    // 212.
    move("跳招强化掣星印", 182, A::chainBlink()).enters("跳招强化掣星印落地", 212)
        .at(184, useEnergy(20), machine.isApplyG(false), machine.addAttacker(away, still))
        .at(187, machine.addAttacker(trail, still))
        .at(188, teleport("kuspkunaimc3"))
        .at(189, machine.addAttacker(here, still), fighter.setDirectToTarget())
        .at(191, machine.addAttacker(away, still))
        .at(193, machine.addAttacker(trail, still))
        .at(194, teleport("kuspkunaimc2"))
        .at(195, machine.addAttacker(here, still), fighter.setDirectToTarget())
        .at(198, machine.addAttacker(away, still))
        .at(202, machine.addAttacker(trail, still))
        .at(203, teleport("kuspkunaimc1"))
        .at(204, machine.addAttacker(here, still), fighter.setDirectToTarget())
        .at(206, machine.setTouchFloor("跳招强化掣星印落地"))
        .at(207, effect.dash())
        .at(209, machine.move(8, 0), machine.damping(0.5, 0))
        .at(221, machine.idle());
}

}  // namespace teleportFighter
