// The symbols of the intangible fighter's attack clips, its wood, wall and effect clips and
// its summon scene.
#include "IntangibleFighterMovie.h"

namespace intangibleFighter {

void intangibleSymbols(IntangibleFighterMovie&) {}

}  // namespace intangibleFighter
