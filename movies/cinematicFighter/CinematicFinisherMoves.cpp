#include "CinematicClip.h"

namespace cinematicFighter {

void CinematicClip::finisherMoves() {}

}  // namespace cinematicFighter
