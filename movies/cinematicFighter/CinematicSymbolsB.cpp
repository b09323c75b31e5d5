#include "CinematicFighterMovie.h"
#include "CloneStrike.h"

namespace cinematicFighter {

// The clips of the specials, throws and supers that are classes of their own: the shadow
// clones of both supers.
void cinematicSymbolsB(CinematicFighterMovie& movie) {
    movie.symbol<CloneStrike>();
}

}  // namespace cinematicFighter
