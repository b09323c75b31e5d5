#include "CinematicClip.h"

namespace cinematicFighter {

void CinematicClip::finisherMoves() {}

kit::Step CinematicClip::finisherCutShort() { return {}; }

}  // namespace cinematicFighter
