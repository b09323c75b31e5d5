/*
 * Configures the shared cool-down clip for one slot and its end frame.
 */
#include "SpecialBanClip.h"

namespace shieldFighter {

SpecialBanClip::SpecialBanClip() : CoolDownClip({.slots = {kit::Slot::zhao1}, .until = 897}) {}

}  // namespace shieldFighter
