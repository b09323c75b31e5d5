#include "RivalTimeClip.h"

#include "StandRivalLook.h"

namespace standRivalFighter {

RivalTimeClip::RivalTimeClip()
    : TimeStopClip({.start = 2,
                    .release = 92,
                    .end = 93,
                    .banned = {},
                    .heldFlags = {},
                    .endFlags = {},
                    .opensAtRelease = {},
                    .opensAtEnd = {}}) {
    // Frames | What happens (one line a row)
    // 2: the kit's start (the flag raised, the hold on every stage frame); 92: its release.
    at(2, attacker.effect.shine(StandRivalLook::goldColor));
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 22, .x = 0, .y = -70, .size = 160,
              .color = StandRivalLook::goldColor});
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 80, .to = 92, .x = 0, .y = -70, .size = 120,
              .color = StandRivalLook::goldColor});
}

}  // namespace standRivalFighter
