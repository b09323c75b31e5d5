#include "EnglishLabelFighterMovie.h"

namespace englishLabelFighter {

void englishSymbols(EnglishLabelFighterMovie&) {}

}  // namespace englishLabelFighter
