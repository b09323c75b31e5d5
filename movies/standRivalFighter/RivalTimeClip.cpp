#include "RivalTimeClip.h"

#include "StandRivalLook.h"

namespace standRivalFighter {

RivalTimeClip::RivalTimeClip() : AttackClip(24) {
    // Frames | What happens (one line a row)
    at(2, attacker.endAct(), attacker.effect.shine(StandRivalLook::goldColor));
    at(23, attacker.removeSelf());
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 22, .x = 0, .y = -70, .size = 160,
              .color = StandRivalLook::goldColor});
}

}  // namespace standRivalFighter
