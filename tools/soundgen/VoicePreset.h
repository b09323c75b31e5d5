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

// One voice file of a movie. A movie may hold several fighters, each with a roster record
// of its own (the movie file and a start frame); they share the movie's folder, each
// registering the lines of its own.
struct VoiceLine {
    std::string movie;  // the movie file's name without folder and extension
    std::string name;
    Cry cry = Cry::Gasp;
    Voice voice{};
};

class VoicePreset {
public:
    static SoundRecipe cry(const VoiceLine& line);
    // The movie a roster record's voices belong to: its movie file's name without folder
    // and extension ("assets/fighter/trioFighter.movie" gives "trioFighter"), whichever of
    // the movie's fighters the record starts on.
    static std::string movieOf(const std::string& fileUrl);
    // A voice file's path below the assets folder.
    static std::string pathOf(const std::string& movie, const std::string& name);
    // The noise seed of a sound, from its path.
    static std::uint32_t seedOf(const std::string& path);
};

}  // namespace soundgen
