#pragma once
// Every sound the game ships, as recipes: the preloaded footsteps, the effect library's
// sounds, the application's interface sounds, the characters' voices, and the music tracks.
// Paths are below the assets folder and name each file exactly as the game and its
// content look it up.
#include <vector>

#include "tools/soundgen/Recipe.h"

namespace soundgen {

class SoundTable {
public:
    static constexpr int kSampleRate = 22050;

    static std::vector<SoundRecipe> effects();
    static std::vector<MusicRecipe> music();
};

}  // namespace soundgen
