#include "WarpClip.h"

#include "IntangibleInk.h"

namespace intangibleFighter {

using kit::Mark;

WarpClip::WarpClip() : AttackClip(16) {
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 14, .x = 0, .y = -70, .size = 60, .color = Ink::veil});
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 10, .x = 0, .y = -70, .size = 90, .angle = 90, .color = Ink::mist});
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 12, .x = 0, .y = 0, .size = 70, .color = Ink::veil});
}

}  // namespace intangibleFighter
