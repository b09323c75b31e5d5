#pragma once
// Plain descriptions of synthesised sounds: a sound is a mix of enveloped layers (tones
// sweeping between two pitches, or filtered noise); a music track is a pattern played over
// a chord progression, composed into such layers.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    double start = 0;       // seconds from the start of the sound
    double length = 0.1;    // seconds
    // Pitch in Hz, sweeping exponentially from one to the other over the layer. For noise,
    // the rate at which a new random value is taken (at or above the sample rate: every
    // sample, plain white noise).
    double freqFrom = 440, freqTo = 440;
    double gain = 1;
    double attack = 0.003;  // seconds of linear fade-in
    double decay = 4;       // exponential fall over the layer: e^-decay at its end
    double lowpass = 0;     // one-pole cut-off in Hz, 0 for none
    double highpass = 0;    // one-pole cut-off in Hz, 0 for none
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, and depth as a fraction of the pitch
};

struct SoundRecipe {
    std::string path{};        // below the assets folder, e.g. "sounds/step1.wav"
    std::vector<Layer> layers{};
    double peak = 0.8;         // the mix is scaled so that its loudest sample has this level
    std::uint32_t seed = 1;    // noise seed
    // A loop has the given length exactly and whatever rings past its end wraps around to
    // its start, so it repeats without a seam; 0 makes a one-shot as long as its layers.
    double loopLength = 0;
};

struct Chord {
    int root = 0;       // semitones above the track's key
    bool minor = false;
};

struct MusicRecipe {
    std::string path{};
    double bpm = 120;
    int bars = 8;                      // 4/4 bars, sixteen steps each
    int key = 45;                      // MIDI note of the key's root (45: A2)
    std::vector<Chord> progression{};  // one chord a bar, repeated over the bars
    // Sixteen steps a bar each; '.' is a rest.
    std::string kick{}, snare{}, hat{};// 'x' plays
    std::string bass{};                // 'r' root, 'f' fifth, 'o' octave
    std::string arp{};                 // '0'..'3': chord tone (root, third, fifth, octave)
    Wave lead = Wave::Square;
    bool pad = false;                  // a soft held chord under each bar
    // A one-shot (a jingle) ends with the progression's first chord, its key chord, held
    // this long; a loop has 0.
    double finalChord = 0;
    std::uint32_t seed = 1;
};

}  // namespace soundgen
