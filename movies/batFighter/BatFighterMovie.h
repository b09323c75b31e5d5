#pragma once
// The bat fighter's movie: its root, its character clip, the two super-move faces
// `bsface1` and `bsface2`, the death voice `snd_die`, the intro lines `intro1`, `intro2`
// and the win lines `victory11` to `victory13` (alone) and `victory21` to `victory23`
// (with the companion); the companion, its attack clips and the screen overlays are
// registered by `batSymbols`.
#include <string_view>

#include "ContentMovie.h"

namespace batFighter {

struct BatFighterMovie : kit::ContentMovie {
    BatFighterMovie();

    // Registers a symbol class of the movie (for `batSymbols`).
    template <class T>
    void add(std::string_view name = T::QualifiedName) {
        symbol<T>(name);
    }
};

// The symbols of the companion, the attack clips and the screen overlays.
void batSymbols(BatFighterMovie& movie);

}  // namespace batFighter
