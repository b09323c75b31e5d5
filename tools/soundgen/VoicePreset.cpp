/*
 * Turns a voice line into a sound recipe of layered tones and noise. Each cry stacks the same five
 * layers: a sawtooth with vibrato for the voice, two sines for the vowel's resonances, breath
 * noise and a low sine for the body; the cries differ in length, glide and gain. Tone frequencies
 * are multiples of the voice's own, so one set of numbers serves high and low voices alike. The
 * path is built first, since the noise seed is hashed from it.
 */
#include "tools/soundgen/VoicePreset.h"

#include <filesystem>

namespace soundgen {

namespace {

constexpr double kWhite = 22050;  // noise that changes every sample

// Decay comes before attack here, the reverse of the order in the initializer below, so mind the
// position when changing a number in cry.
Layer layer(Wave wave, double start, double length, double from, double to, double gain, double decay, double attack,
            double lowpass = 0) {
    return {.wave = wave, .start = start, .length = length, .freqFrom = from, .freqTo = to, .gain = gain,
            .attack = attack, .decay = decay, .lowpass = lowpass};
}

Layer breath(double length, double gain, double attack) {
    return {.wave = Wave::Noise, .start = 0, .length = length, .freqFrom = kWhite, .freqTo = kWhite, .gain = gain,
            .attack = attack, .decay = 3, .lowpass = 3200, .highpass = 700};
}

Layer vibrato(Layer l, double rate, double depth) {
    l.vibratoRate = rate;
    l.vibratoDepth = depth;
    return l;
}

}  // namespace

std::uint32_t VoicePreset::seedOf(const std::string& path) {
    // FNV-1a over the path's bytes.
    std::uint32_t h = 2166136261u;
    // Read as unsigned char so that bytes above 127 are not sign-extended before the xor; the
    // product wraps modulo 2^32.
    for (unsigned char c : path) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string VoicePreset::movieOf(const std::string& fileUrl) { return std::filesystem::path(fileUrl).stem().string(); }

std::string VoicePreset::pathOf(const std::string& movie, const std::string& name) {
    return "sounds/voice/" + movie + "/" + name + ".wav";
}

SoundRecipe VoicePreset::cry(const VoiceLine& line) {
    using enum Wave;
    const Voice& v = line.voice;
    // Moves the sawtooth's low-pass with the voice: pitch 150 gives a k of about 0.65, so its gasp
    // is cut at about 717 Hz instead of 1100.
    const double k = v.pitch / 230;  // the register against the presets' own
    SoundRecipe r{.path = pathOf(line.movie, line.name), .peak = 0.7};
    // A cry without a case here would keep its layers empty, and Synthesizer::render throws for
    // such a recipe.
    switch (line.cry) {
        case Cry::Gasp:
            // A hollow gasp: a falling buzz under two vowel resonances, breath, a low body.
            r.layers = {vibrato(layer(Saw, 0, 0.34, v.pitch, v.pitch * 150 / 230, 0.5, 2.5, 0.015, 1100 * k), 7, 0.03),
                        layer(Sine, 0, 0.3, v.vowel1, v.vowel1 * 520 / 720, 0.35, 3, 0.02),
                        layer(Sine, 0, 0.26, v.vowel2, v.vowel2 * 940 / 1180, 0.18, 3.5, 0.02), breath(0.3, v.breath, 0.01),
                        layer(Sine, 0.02, 0.3, v.pitch / 2, v.pitch * 75 / 230, 0.3, 3, 0.003)};
            break;
        case Cry::Shout:
            // A shout thrown off its feet: it rises, breaks and falls, open-voweled.
            r.layers = {vibrato(layer(Saw, 0, 0.5, v.pitch * 1.15, v.pitch * 0.7, 0.55, 2, 0.02, 1500 * k), 6, 0.04),
                        layer(Sine, 0, 0.45, v.vowel1 * 1.1, v.vowel1 * 0.8, 0.4, 2.2, 0.03),
                        layer(Sine, 0, 0.4, v.vowel2 * 1.05, v.vowel2 * 0.85, 0.2, 2.5, 0.03), breath(0.45, v.breath * 1.2, 0.02),
                        layer(Sine, 0.03, 0.4, v.pitch * 0.55, v.pitch * 0.35, 0.3, 2.5, 0.005)};
            break;
        case Cry::Wail:
            // The knock-out: a long wail sinking away, its vibrato widening.
            r.layers = {vibrato(layer(Saw, 0, 0.95, v.pitch * 1.25, v.pitch * 0.45, 0.5, 1.6, 0.03, 1300 * k), 5, 0.06),
                        layer(Sine, 0, 0.9, v.vowel1, v.vowel1 * 0.6, 0.35, 1.8, 0.05),
                        layer(Sine, 0, 0.8, v.vowel2, v.vowel2 * 0.7, 0.16, 2, 0.05), breath(0.9, v.breath, 0.04),
                        layer(Sine, 0.05, 0.85, v.pitch * 0.6, v.pitch * 0.22, 0.3, 2, 0.01)};
            break;
    }
    r.seed = seedOf(r.path);
    return r;
}

}  // namespace soundgen
