/*
 * Configures a time stop that starts on frame 2, releases on 35 and ends on 50, leaving the work
 * to TimeStopClip.
 */
#include "HaltClip.h"

namespace englishLabelFighter {

HaltClip::HaltClip()
    : TimeStopClip({.start = 2,
                    .release = 35,
                    .end = 50,
                    .banned = {},
                    .opensAtEnd = {},
                    .crossesMap = false,
                    .endsOpponentSuper = false,
                    .clearsAirSteer = true}) {}

}  // namespace englishLabelFighter
