/*
 * Sets the shared time stop's options for this fighter, with the release one frame before the end.
 */
#include "KelvoTimeStop.h"

namespace twoFormStopFighter {

KelvoTimeStop::KelvoTimeStop()
    : TimeStopClip({.start = 1,
                    .release = 73,
                    .end = 74,
                    .banned = std::nullopt,
                    .opensAtEnd = std::nullopt,
                    .endsOpponentSuper = false}) {}

}  // namespace twoFormStopFighter
