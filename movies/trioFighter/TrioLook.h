#pragma once
// How the three fighters of the trio look, and the key poses their clips are drawn from
// (angles only, so one pose serves all three builds):
// - Kaxo, the first: a lean courier in a teal hooded coat and a trailing scarf, quick and
//   narrow, a short blade.
// - Roqi, the second: a heavy brawler in plate over a rust-red gi, a russet mohawk and gloves.
// - Lixi, the third: a tall mage in a long violet robe with a wide hat, holding an orb.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"

namespace trioFighter {

struct TrioLook {
    static kit::Figure first();
    static kit::Figure second();
    static kit::Figure third();
    static constexpr uint32_t blinkColor = 0x4FE0D0;
    static constexpr uint32_t rustColor = 0xE0602A;
    static constexpr uint32_t orbColor = 0xB070FF;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose guard();
    static kit::Pose tuck();
    static kit::Pose strike();
    static kit::Pose kick();
    static kit::Pose gather();
    static kit::Pose cast();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace trioFighter
