#include "CinematicClip.h"

namespace cinematicFighter {

void CinematicClip::specialMoves() {}

}  // namespace cinematicFighter
