/*
 * Sets a stock spark to launch on frame 2 in cyan.
 */
#include "LateSpark.h"

#include "CinematicLook.h"

namespace cinematicFighter {

LateSpark::LateSpark() : SparkClip({.launchOn = 2, .color = CinematicLook::cyan}) {}

}  // namespace cinematicFighter
