/*
 * Closes the one slot zhao1 until frame 27, with "站立" as the only reopening label.
 */
#include "SpecialBan.h"

namespace kitpieces {

SpecialBan::SpecialBan() : CoolDownClip({.slots = {kit::Slot::zhao1}, .until = 27, .reopenOn = {"站立"}}) {}

}  // namespace kitpieces
