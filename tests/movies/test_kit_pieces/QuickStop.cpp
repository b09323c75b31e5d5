/*
 * Passes only the release and end frames and leaves the other time-stop options at their defaults.
 */
#include "QuickStop.h"

namespace kitpieces {

QuickStop::QuickStop() : TimeStopClip({.release = 40, .end = 45}) {}

}  // namespace kitpieces
