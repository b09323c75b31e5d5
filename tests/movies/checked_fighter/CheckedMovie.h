#pragma once
// A fighter for the roster checks' own tests (see CheckedClip).
#include "ContentMovie.h"

namespace checkedFighter {

struct CheckedMovie : kit::ContentMovie {
    CheckedMovie();
};

}  // namespace checkedFighter
