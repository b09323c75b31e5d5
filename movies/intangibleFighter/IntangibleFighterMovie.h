#pragma once
// The intangible fighter's movie: its root, its character clip, the two super-move faces
// `bsface1` and `bsface2`, the hurt, flight and knock-out voices (`hurt1` ... `die1`) and
// every sound of the character clip's voice banks (the intangibility's and the moves'); the attack
// clips, the wood, wall and effect clips and the summon scene are registered by
// `intangibleSymbols`.
#include <string_view>

#include "ContentMovie.h"

namespace intangibleFighter {

struct IntangibleFighterMovie : kit::ContentMovie {
    IntangibleFighterMovie();

    // Registers a symbol class of the movie (for `intangibleSymbols`).
    template <class T>
    void add(std::string_view name = T::QualifiedName) {
        symbol<T>(name);
    }
};

// The symbols of the attack clips, the wood, wall and effect clips and the summon scene
// (IntangibleSymbols.cpp).
void intangibleSymbols(IntangibleFighterMovie& movie);

}  // namespace intangibleFighter
