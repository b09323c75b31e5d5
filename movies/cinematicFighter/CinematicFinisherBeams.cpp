#include "CinematicClip.h"

namespace cinematicFighter {

void CinematicClip::beamMoves() {}

}  // namespace cinematicFighter
