#pragma once
// Every sound the game ships, as recipes: the preloaded footsteps, the effect library's
// sounds, the application's interface sounds, the characters' voices, and the music tracks.
// Paths are below the assets folder and name each file exactly as the game and its
// content look it up.
#include <vector>

#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/VoicePreset.h"

namespace soundgen {

class SoundTable {
public:
    static constexpr int kSampleRate = 22050;

    // Every sound: the effects and interface sounds, then the voices' cries.
    static std::vector<SoundRecipe> effects();
    // The voice files of the fighters' movies, each a cry of a voice preset.
    static std::vector<VoiceLine> voices();
    static std::vector<MusicRecipe> music();
};

}  // namespace soundgen
