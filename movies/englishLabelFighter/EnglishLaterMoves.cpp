#include "EnglishClip.h"

namespace englishLabelFighter {

void EnglishClip::laterMoves() {}

}  // namespace englishLabelFighter
