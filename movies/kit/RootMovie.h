#pragma once
// The movie of a content movie that is one root and nothing else (every assist): the
// module's entry is then one line after the root's class,
//
//   RT_MOVIE(kit::RootMovie<pincerSlam::PincerSlamRoot>)
#include "ContentMovie.h"

namespace kit {

template <class Root>
struct RootMovie : ContentMovie {
    RootMovie() { rootClass<Root>(); }
};

}  // namespace kit
