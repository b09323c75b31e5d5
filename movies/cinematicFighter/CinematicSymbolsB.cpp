#include "CinematicFighterMovie.h"

namespace cinematicFighter {

void cinematicSymbolsB(CinematicFighterMovie&) {}

}  // namespace cinematicFighter
