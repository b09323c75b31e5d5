/*
 * Closes two move slots over a span given by the caller; 5 to 50 puts "end" on 50 and "hq" on 51.
 */
#include "GrabCoolDown.h"

namespace energyBarFighter {

using kit::Slot;

GrabCoolDown::GrabCoolDown(int from, int until)
    : CoolDownClip({.slots = {Slot::skill2, Slot::zhao3}, .from = from, .until = until, .reopenOn = {"站立"}}) {
    labels({{until, "end"}, {until + 1, "hq"}});
    at(from, wj.set(0));
}

}  // namespace energyBarFighter
