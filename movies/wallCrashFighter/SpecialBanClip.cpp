/*
 * Configures the shared cool-down clip with one slot and its duration.
 */
#include "SpecialBanClip.h"

namespace wallCrashFighter {

SpecialBanClip::SpecialBanClip() : CoolDownClip({.slots = {kit::Slot::zhao1}, .until = 27}) {}

}  // namespace wallCrashFighter
