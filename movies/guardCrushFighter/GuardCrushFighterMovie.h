#pragma once
// The guard-crush fighter's movie: its root, its character clip and the wall-crash clip
// `wall1` its wall routine makes. It carries no portraits and no voices.
#include "ContentMovie.h"

namespace guardCrushFighter {

struct GuardCrushFighterMovie : kit::ContentMovie {
    GuardCrushFighterMovie();
};

}  // namespace guardCrushFighter
