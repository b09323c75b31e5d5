#include "DrainTimeStop.h"

#include "BloodDrainLook.h"
#include "GameSprites.h"

namespace bloodDrainFighter {

using kit::Slot;
using kit::when;

DrainTimeStop::DrainTimeStop()
    : TimeStopClip({.start = 2,
                    .release = 149,
                    .end = 448,
                    .banned = {},
                    .heldFlags = {},
                    .endFlags = {},
                    .opensAtEnd = {},
                    .crossesMap = false,
                    .clearsAirSteer = true,
                    .settlesOnLeave = true}),
      ldd_(*this, [this] { armUltimate(); }) {
    labels({{151, "10seconds"}});
    const kit::Test drained = attacker.ownerFlag("xidaole");
    // Frame | What happens (one line a row)
    at(1, attacker.setCrossMap(true));
    // 2: the kit's start (the flag raised, the hold on every stage frame).
    at(3, when(drained, attacker.gotoAndPlay("10seconds")));
    // 149: the kit's release (the flag lowered, the opponent let go).
    at(150, attacker.removeSelf());
    at(152, timeHalted(true));
    at(153, ldd_.start());
    at(171, attacker.ownerMachine.writes(Slot::bishaSUPER, std::nullopt));
    at(448, timeHalted(false));
    at(449, attacker.removeSelf());

    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 149, .x = 0, .y = -90, .size = 260, .color = BloodDrainLook::goldColor});
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 152, .to = 448, .x = 0, .y = -90, .size = 300, .color = BloodDrainLook::crimsonColor});
}

void DrainTimeStop::armUltimate() {
    // Acts only while the clip is in the fight: its controller goes with it.
    if (!inFight()()) return ldd_.on(false);
    if (!attacker.ownerFighter.selfShows({"cbs"})()) attacker.ownerMachine.writes(Slot::bishaSUPER, "cbs")();
}

}  // namespace bloodDrainFighter
