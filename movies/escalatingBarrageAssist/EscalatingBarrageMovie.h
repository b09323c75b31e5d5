#pragma once
// The movie: the tide caller's root and the four splashes her waves sound.
#include "ContentMovie.h"

namespace escalatingBarrage {

struct EscalatingBarrageMovie : kit::ContentMovie {
    EscalatingBarrageMovie();
};

}  // namespace escalatingBarrage
