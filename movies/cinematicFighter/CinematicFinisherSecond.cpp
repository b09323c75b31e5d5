#include "CinematicClip.h"

namespace cinematicFighter {

void CinematicClip::secondFinisherMoves() {}

}  // namespace cinematicFighter
