#pragma once
// The English-label fighter's movie: its root, its character clip (`Timeline_1`), the time
// stop `U` and the two cool-downs `cd2` and `cd`, the wall crashes `wall` and `wall1`, the
// spark `xiao`, the four super-move faces `bsface1` to `bsface4` and the voice `snd_hurt1`.
// The character clip places its attack and effect clips by instance name (kit::LinkedMovie):
// `englishSymbols` registers the movie's scripted clips under their names first; every
// name it leaves out is then a plain effect clip.
#include <string>
#include <vector>

#include "LinkedMovie.h"

namespace englishLabelFighter {

class EnglishLabelFighterMovie : public kit::LinkedMovie {
public:
    EnglishLabelFighterMovie();

    // Registers a class under its own name (a wall crash that a clip makes by class).
    template <class T>
    void own() {
        symbol<T>();
    }
    // The instance names the character clip launches.
    static const std::vector<std::string>& launchedNames();
};

// Registers the movie's attack and effect clips of the later moves (`linked`, `own`).
void englishSymbols(EnglishLabelFighterMovie& movie);

}  // namespace englishLabelFighter
