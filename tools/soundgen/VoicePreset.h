#pragma once
// The characters' voices, as presets: a voice is a register and a vowel (its pitch at the
// start of a cry, the two resonances of its vowel, its breath), and each of the three
// cries a fighter's movie names is a preset sung in that voice: the gasp of a hurt, the
// shout of a knock-down, the wail of a knock-out. A cry's file is
// sounds/voice/<movie>/<name>.wav, where the movie's voice symbol of that name finds it;
// its noise seed comes from that path, so adding a voice changes no other sound.
//
//   VoicePreset::cry({"plainFighter", "snd_hurt2", Cry::Shout, {.pitch = 150, .vowel1 = 650, .vowel2 = 1050}});
#include <string>

#include "tools/soundgen/Recipe.h"

namespace soundgen {

enum class Cry { Gasp, Shout, Wail };

struct Voice {
    double pitch = 230;   // Hz at the start of a cry
    double vowel1 = 720;  // Hz, the vowel's first resonance
    double vowel2 = 1180; // Hz, its second
    double breath = 0.35; // the level of the breath noise
};

// One voice file of a movie.
struct VoiceLine {
    std::string movie;
    std::string name;
    Cry cry = Cry::Gasp;
    Voice voice{};
};

class VoicePreset {
public:
    static SoundRecipe cry(const VoiceLine& line);
    // The noise seed of a sound, from its path.
    static std::uint32_t seedOf(const std::string& path);
};

}  // namespace soundgen
