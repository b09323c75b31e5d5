/*
 * Expands step patterns and a chord progression into a flat list of timed layers. compose() checks
 * the recipe, then walks bars and steps, turning each sounding character into one or two layers
 * through the small instrument functions. Pitches are MIDI numbers until tone() converts them to
 * Hz. The ending decides the kind of sound: a held chord makes a one-shot, otherwise the loop
 * length is set.
 */
#include "tools/soundgen/MusicComposer.h"

#include <cmath>
#include <stdexcept>

namespace soundgen {

namespace {

constexpr int kSteps = 16;

// Equal temperament around A4: 69 gives 440 Hz, 57 gives 220 and 45 gives 110.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Semitones of chord tone `index` (0 root, 1 third, 2 fifth, 3 octave).
int chordTone(const Chord& c, int index) {
    static constexpr int major[] = {0, 4, 7, 12};
    static constexpr int minor[] = {0, 3, 7, 12};
    return c.root + (c.minor ? minor : major)[index];
}

// An empty pattern is accepted and leaves that part silent; any other length than sixteen would
// make the step loop index wrongly.
void checkPattern(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.size() != kSteps)
        throw std::invalid_argument("pattern of " + std::to_string(pattern.size()) + " steps in " + path);
}

Layer kick(double at) {
    return {.wave = Wave::Sine, .start = at, .length = 0.2, .freqFrom = 150, .freqTo = 42,
            .gain = 0.6, .attack = 0.001, .decay = 5};
}
Layer snare(double at) {
    return {.wave = Wave::Noise, .start = at, .length = 0.16, .freqFrom = 22050, .freqTo = 22050,
            .gain = 0.45, .attack = 0.001, .decay = 7, .highpass = 900};
}
Layer snareBody(double at) {
    return {.wave = Wave::Triangle, .start = at, .length = 0.08, .freqFrom = 220, .freqTo = 160,
            .gain = 0.35, .attack = 0.001, .decay = 5};
}
Layer hat(double at) {
    return {.wave = Wave::Noise, .start = at, .length = 0.045, .freqFrom = 22050, .freqTo = 22050,
            .gain = 0.16, .attack = 0.001, .decay = 9, .highpass = 6000};
}
Layer tone(Wave wave, double at, double length, int midi, double gain, double decay) {
    const double hz = noteHz(midi);
    return {.wave = wave, .start = at, .length = length, .freqFrom = hz, .freqTo = hz, .gain = gain,
            .attack = 0.004, .decay = decay, .lowpass = 3500};
}

}  // namespace

SoundRecipe MusicComposer::compose(const MusicRecipe& m) {
    // The progression is used as a modulus and through front(), and bpm as a divisor, so none may
    // be empty or zero.
    if (m.progression.empty() || m.bars <= 0 || m.bpm <= 0)
        throw std::invalid_argument("music without chords, bars or tempo: " + m.path);
    for (const std::string* p : {&m.kick, &m.snare, &m.hat, &m.bass, &m.arp}) checkPattern(*p, m.path);

    // A step is a quarter of a beat: 120 bpm gives 0.125 s a step and 2 s a bar.
    const double step = 60.0 / m.bpm / 4;
    const double bar = step * kSteps;
    SoundRecipe out;
    out.path = m.path;
    out.seed = m.seed;
    out.peak = 0.7;
    auto at = [&](const std::string& pattern, int s) { return !pattern.empty() && pattern[s] != '.'; };
    for (int b = 0; b < m.bars; ++b) {
        // Chords repeat over the bars: with four chords, bar 4 takes chord 0 again.
        const Chord& chord = m.progression[static_cast<std::size_t>(b) % m.progression.size()];
        const double barStart = b * bar;
        if (m.pad)
            for (int i = 0; i < 3; ++i)
                out.layers.push_back(tone(Wave::Triangle, barStart, bar, m.key + 12 + chordTone(chord, i), 0.12, 0.7));
        for (int s = 0; s < kSteps; ++s) {
            const double t = barStart + s * step;
            if (at(m.kick, s)) out.layers.push_back(kick(t));
            if (at(m.snare, s)) {
                out.layers.push_back(snare(t));
                out.layers.push_back(snareBody(t));
            }
            if (at(m.hat, s)) out.layers.push_back(hat(t));
            if (at(m.bass, s)) {
                const char c = m.bass[static_cast<std::size_t>(s)];
                // A fifth is 7 semitones and an octave 12; every other sounding character plays
                // the root.
                const int offset = c == 'f' ? 7 : c == 'o' ? 12 : 0;
                // The note lasts 1.8 steps, so it overlaps the following step.
                out.layers.push_back(tone(Wave::Triangle, t, step * 1.8, m.key + chord.root + offset, 0.55, 2.5));
            }
            if (at(m.arp, s)) {
                const int index = m.arp[static_cast<std::size_t>(s)] - '0';
                // Must precede chordTone(), whose tables have four entries.
                if (index < 0 || index > 3) throw std::invalid_argument("arpeggio tone out of range in " + m.path);
                out.layers.push_back(tone(m.lead, t, step * 1.5, m.key + 24 + chordTone(chord, index), 0.18, 3));
            }
        }
    }
    if (m.finalChord > 0) {
        // front() is used instead of the last bar's chord, so the piece ends on its opening chord.
        const Chord& last = m.progression.front();
        const double t = m.bars * bar;
        for (int i = 0; i < 4; ++i)
            out.layers.push_back(tone(m.lead, t, m.finalChord, m.key + 12 + chordTone(last, i), 0.2, 3));
        out.layers.push_back(tone(Wave::Triangle, t, m.finalChord, m.key + last.root, 0.5, 3));
        out.layers.push_back(kick(t));
    } else {
        // Exactly the bars' duration: 8 bars at 150 bpm make 12.8 s, even if the last notes ring
        // longer.
        out.loopLength = m.bars * bar;
    }
    return out;
}

}  // namespace soundgen
