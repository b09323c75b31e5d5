/*
 * Only passes options to the base time stop: released on frame 30, ended on 32, with the ban and
 * both flag lists empty.
 */
#include "ClockStop.h"

namespace kitpieces {

ClockStop::ClockStop()
    : TimeStopClip({.release = 30,
                    .end = 32,
                    .banned = {},
                    .flag = "timehalted",
                    .heldFlags = {},
                    .endFlags = {},
                    .holdClock = true,
                    .deferDamage = true}) {}

}  // namespace kitpieces
