/*
 * Loops the ring while a stage-frame watch, apart from the timeline, decides when it ends.
 */
#include "CounterStanceClip.h"

#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

CounterStanceClip::CounterStanceClip() : AttackClip(39) {
    labels({{8, "循环"}, {21, "消失"}, {29, "触发"}});
    at(1, check_.start());
    at(20, attacker.gotoAndPlay("循环"));
    at(28, attacker.removeSelf());
    at(37, attacker.gotoAndPlay("循环"));
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 20, .x = 0, .y = -60, .size = 80, .color = L::warpColor});
    art.mark({.kind = Mark::Kind::Smoke, .from = 21, .to = 27, .x = 0, .y = -60, .size = 60, .color = L::warpColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 29, .to = 37, .x = 0, .y = -60, .size = 90, .color = 0xFFFFFF});
}

// The watch is turned off before the jump, so "消失" is entered once; were it left on, each stage
// frame would send the clip back there and frame 28 might never come.
void CounterStanceClip::suFrameCheck() {
    if (!inFight()()) {
        check_.on(false);
        return;
    }
    if (inStance_()) return;
    check_.on(false);
    attacker.gotoAndPlay("消失")();
}

}  // namespace teleportFighter
