#pragma once
// A short effect or strike that may leave the map at the sides and the bottom (frame 1),
// ends its attack at frame 10 and plays to its engine end: the second special's crossing
// strike (`ldatm`, with the hit box `zh21atm`), and the plain bursts the moves and the
// vanish clips launch (without one).
#include <cstdint>
#include <string>

#include "AttackClip.h"

namespace batFighter {

struct BatCrossClip : kit::AttackClip {
    RT_CLASS("batFighter::batCrossEffectClip")
    BatCrossClip() : BatCrossClip("", 0x8A3CE0) {}
    // `hitBox` empty: no hit box.
    BatCrossClip(const std::string& hitBox, uint32_t color, double size = 60);
};

}  // namespace batFighter
