#include "CinematicFighterMovie.h"

namespace cinematicFighter {

void cinematicSymbolsC(CinematicFighterMovie&) {}

}  // namespace cinematicFighter
