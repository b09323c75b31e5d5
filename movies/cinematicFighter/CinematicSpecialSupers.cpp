#include "CinematicClip.h"

namespace cinematicFighter {

void CinematicClip::specialSupers() {}

}  // namespace cinematicFighter
