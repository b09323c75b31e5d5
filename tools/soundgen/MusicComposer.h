#pragma once
// Turns a music recipe into the layers of one sound: drums, bass, an arpeggio over each
// bar's chord and an optional pad, as a seamless loop or, with a final chord, a one-shot.
#include "tools/soundgen/Recipe.h"

namespace soundgen {

class MusicComposer {
public:
    // Throws std::invalid_argument for a recipe without chords or with a pattern that is
    // not sixteen steps long.
    static SoundRecipe compose(const MusicRecipe& music);
};

}  // namespace soundgen
