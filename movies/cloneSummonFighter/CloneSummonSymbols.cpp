#include "CloneSummonFighterMovie.h"

namespace cloneSummonFighter {

void cloneSummonSymbols(CloneSummonFighterMovie&) {}

}  // namespace cloneSummonFighter
