// The symbols of the companion `Bat`, the attack clips and the screen overlays. This file
// is batB's; until then the movie has none of them. The character clip makes the
// companion by its symbol name "Bat" (BatClip::COMPANION_SYMBOL).
#include "BatFighterMovie.h"

namespace batFighter {

void batSymbols(BatFighterMovie&) {}

}  // namespace batFighter
