/*
 * Hands the kit's time stop its frame numbers and switches; the holding and releasing is left to
 * the base clip.
 */
#include "OverlayTimeStop.h"

namespace stageOverlayFighter {

OverlayTimeStop::OverlayTimeStop()
    : TimeStopClip({.start = 2,
                    .release = 181,
                    .end = 196,
                    .banned = std::nullopt,
                    .opensAtEnd = std::nullopt,
                    .clearsDash = true,
                    .guardToNeutral = true,
                    .gravityOffInHurt = true}) {}

}  // namespace stageOverlayFighter
