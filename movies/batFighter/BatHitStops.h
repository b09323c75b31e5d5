#pragma once
// The global hit-stops and screen flashes the movie's clips write around their heavy hits:
// the hit-stop (`freeze`) of one hit type's shared effect record, the reset of the six
// types the movie touches (3, 6, 7, 5, 9 and 11, in this order) to 400 ms, and the flash
// rate (0 off, 15 on). Process-wide values: the last writer wins, for every fighter.
//
//   at(101, hitStops::set(3, 100), hitStops::flashes(false));
//   at(1, hitStops::reset());
#include "Step.h"

namespace batFighter::hitStops {

kit::Step set(int hitType, int ms);
kit::Step reset();
kit::Step flashes(bool on);

}  // namespace batFighter::hitStops
