#pragma once
// The summon assist's movie: the warden's root, the tiger's root and character clip it
// builds the tiger from, and the tiger's hurt growl.
#include "ContentMovie.h"

namespace tigerSummon {

struct TigerSummonMovie : kit::ContentMovie {
    TigerSummonMovie();
};

}  // namespace tigerSummon
